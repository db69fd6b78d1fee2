/*
 * Looks up account levels by total experience, through ExpThresholds over the whole table, or by
 * level number.
 */
#include "data/AccountLevelDataManager.h"

#include "data/ExpThresholds.h"

namespace tqv {

const AccountLevelData* AccountLevelDataManager::GetByExp(std::int64_t exp) const {
    return ExpThresholds::Reached(All(), exp);
}

const AccountLevelData* AccountLevelDataManager::GetNextByExp(std::int64_t exp) const {
    return ExpThresholds::Next(All(), exp);
}

const AccountLevelData* AccountLevelDataManager::GetByLevel(int level) const {
    return FindFirst([&](const AccountLevelData& row) { return row.Level == level; });
}

std::int64_t AccountLevelDataManager::GetExpByLevel(int level) const {
    // A result of 0 can mean a missing level or a row whose Exp is 0; GetByLevel tells them apart.
    const AccountLevelData* row = GetByLevel(level);
    return row ? row->Exp : 0;
}

}  // namespace tqv
