/*
 * Selects quest modules by group or by quest type, passing FindAll a test on one column.
 */
#include "data/PeriodPointQuestModuleDataManager.h"

namespace tqv {

std::vector<const PeriodPointQuestModuleData*> PeriodPointQuestModuleDataManager::GetAllByGroupId(
    int groupId) const {
    return FindAll(
        [&](const PeriodPointQuestModuleData& row) { return row.PeriodPointQuestGroupId == groupId; });
}

// The group plays no part in the match, so modules of several groups can come back together.
std::vector<const PeriodPointQuestModuleData*> PeriodPointQuestModuleDataManager::GetAllByQuestType(
    QuestType questType) const {
    return FindAll([&](const PeriodPointQuestModuleData& row) { return row.QuestType == questType; });
}

}  // namespace tqv
