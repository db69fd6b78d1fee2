/*
 * Resolves a reward group to its first row or to all its rows, with the same GroupId test.
 */
#include "data/RewardDataManager.h"

namespace tqv {

const RewardData* RewardDataManager::GetDataByGroupId(int groupId) const {
    return FindFirst([&](const RewardData& row) { return row.GroupId == groupId; });
}

std::vector<const RewardData*> RewardDataManager::GetAllByGroupId(int groupId) const {
    return FindAll([&](const RewardData& row) { return row.GroupId == groupId; });
}

}  // namespace tqv
