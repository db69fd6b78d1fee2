/*
 * Filters the point rewards by their quest group, so one group can yield several reward rows.
 */
#include "data/PeriodPointQuestPointRewardDataManager.h"

namespace tqv {

std::vector<const PeriodPointQuestPointRewardData*> PeriodPointQuestPointRewardDataManager::GetAllByGroupId(
    int groupId) const {
    return FindAll(
        [&](const PeriodPointQuestPointRewardData& row) { return row.PeriodPointQuestGroupId == groupId; });
}

}  // namespace tqv
