/*
 * Selects the quests of one type by handing the base class a predicate on the row's QuestType.
 */
#include "data/WeeklyQuestDataManager.h"

namespace tqv {

std::vector<const WeeklyQuestData*> WeeklyQuestDataManager::GetAllByQuestType(QuestType questType) const {
    return FindAll([&](const WeeklyQuestData& row) { return row.QuestType == questType; });
}

}  // namespace tqv
