/*
 * Looks up single quest rows by group or by type through the base's FindFirst.
 */
#include "data/PeriodPointQuestDataManager.h"

namespace tqv {

const PeriodPointQuestData* PeriodPointQuestDataManager::GetByGroupId(int groupId) const {
    return FindFirst([&](const PeriodPointQuestData& row) { return row.GroupId == groupId; });
}

// When several rows share the type, the first match is the answer.
const PeriodPointQuestData* PeriodPointQuestDataManager::GetByType(PeriodPointQuestType type) const {
    return FindFirst([&](const PeriodPointQuestData& row) { return row.PeriodPointQuestType == type; });
}

}  // namespace tqv
