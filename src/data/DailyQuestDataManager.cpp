/*
 * Collects the daily quest rows of one quest type by comparing their QuestType field.
 */
#include "data/DailyQuestDataManager.h"

namespace tqv {

std::vector<const DailyQuestData*> DailyQuestDataManager::GetAllByQuestType(QuestType questType) const {
    return FindAll([&](const DailyQuestData& row) { return row.QuestType == questType; });
}

}  // namespace tqv
