/*
 * Finds player level rows either by exact level or by an experience value, leaving the threshold
 * search to ExpThresholds.
 */
#include "data/PlayerLevelDataManager.h"

#include "data/ExpThresholds.h"

namespace tqv {

const PlayerLevelData* PlayerLevelDataManager::GetByLevel(int level) const {
    return FindFirst([&](const PlayerLevelData& row) { return row.Level == level; });
}

// A result of 0 can also come from a row whose Exp is 0; GetByLevel tells the two cases apart.
std::int64_t PlayerLevelDataManager::GetExpByLevel(int level) const {
    const PlayerLevelData* row = GetByLevel(level);
    return row ? row->Exp : 0;
}

const PlayerLevelData* PlayerLevelDataManager::GetByExp(std::int64_t exp) const {
    return ExpThresholds::Reached(All(), exp);
}

const PlayerLevelData* PlayerLevelDataManager::GetNextByExp(std::int64_t exp) const {
    return ExpThresholds::Next(All(), exp);
}

}  // namespace tqv
