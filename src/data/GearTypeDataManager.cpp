/*
 * Finds a gear type row by its GearType value, not its Id.
 */
#include "data/GearTypeDataManager.h"

namespace tqv {

const GearTypeData* GearTypeDataManager::GetByGearType(GearType gearType) const {
    return FindFirst([&](const GearTypeData& row) { return row.GearType == gearType; });
}

}  // namespace tqv
