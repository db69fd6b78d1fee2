#pragma once
// One weekly quest of the account, with the progress the server counted.
#include "account/QuestProgress.h"
#include "data/WeeklyQuestData.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"

namespace tqv {

using PlayerWeeklyQuest =
    QuestProgress<PlayerWeeklyQuestDataRecord, WeeklyQuestData, &DataManager::WeeklyQuest>;

}  // namespace tqv
