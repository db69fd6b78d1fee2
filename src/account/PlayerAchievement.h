#pragma once
// One step of an achievement chain of the account, with the progress the server counted.
#include "account/QuestProgress.h"
#include "data/AchievementData.h"
#include "packets/records/PlayerAchievementDataRecord.h"

namespace tqv {

using PlayerAchievement =
    QuestProgress<PlayerAchievementDataRecord, AchievementData, &DataManager::Achievement>;

}  // namespace tqv
