#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_DAILY_QUEST_REWARD_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, DailyQuestPoint) \
    X(int, RewardDataGroupId)
// clang-format on

TQV_DECLARE_RECORD(DailyQuestRewardData, TQV_DAILY_QUEST_REWARD_DATA_FIELDS)

}  // namespace tqv
