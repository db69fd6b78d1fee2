#pragma once
// One daily quest of the account, with the progress the server counted.
#include "account/QuestProgress.h"
#include "data/DailyQuestData.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"

namespace tqv {

using PlayerDailyQuest = QuestProgress<PlayerDailyQuestDataRecord, DailyQuestData, &DataManager::DailyQuest>;

}  // namespace tqv
