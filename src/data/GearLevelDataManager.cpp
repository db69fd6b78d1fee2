/*
 * Finds the first cost row whose Level equals the level asked for.
 */
#include "data/GearLevelDataManager.h"

namespace tqv {

const GearLevelData* GearLevelDataManager::GetByLevel(int level) const {
    return FindFirst([&](const GearLevelData& row) { return row.Level == level; });
}

}  // namespace tqv
