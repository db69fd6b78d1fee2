/*
 * Picks reward rows by exact level or by an inclusive level range; a minLevel above maxLevel
 * matches no row and gives an empty list.
 */
#include "data/AccountLevelProductRewardDataManager.h"

namespace tqv {

const AccountLevelProductRewardData* AccountLevelProductRewardDataManager::GetByLevel(int level) const {
    return FindFirst([&](const AccountLevelProductRewardData& row) { return row.Level == level; });
}

std::vector<const AccountLevelProductRewardData*>
AccountLevelProductRewardDataManager::GetAllByMinLevelMaxLevel(int minLevel, int maxLevel) const {
    return FindAll([&](const AccountLevelProductRewardData& row) {
        return minLevel <= row.Level && row.Level <= maxLevel;
    });
}

}  // namespace tqv
