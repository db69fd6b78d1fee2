/*
 * Finds a buddy level row by comparing its Level field for equality.
 */
#include "data/BuddyLevelDataManager.h"

namespace tqv {

const BuddyLevelData* BuddyLevelDataManager::GetByLevel(int level) const {
    return FindFirst([&](const BuddyLevelData& row) { return row.Level == level; });
}

}  // namespace tqv
