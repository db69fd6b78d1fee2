/*
 * Selects achievements by quest type and walks a chain one step at a time.
 */
#include "data/AchievementDataManager.h"

namespace tqv {

std::vector<const AchievementData*> AchievementDataManager::GetAllByQuestType(QuestType questType) const {
    return FindAll([&](const AchievementData& row) { return row.QuestType == questType; });
}

const AchievementData* AchievementDataManager::GetNext(const AchievementData& achievement) const {
    // From step 2 only step 3 matches, so a gap in the numbering ends the chain.
    return FindFirst([&](const AchievementData& row) {
        return row.GroupId == achievement.GroupId && row.Step == achievement.Step + 1;
    });
}

}  // namespace tqv
