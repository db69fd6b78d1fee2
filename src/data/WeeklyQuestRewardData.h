#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_WEEKLY_QUEST_REWARD_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, WeeklyQuestPoint) \
    X(int, RewardDataGroupId)
// clang-format on

TQV_DECLARE_RECORD(WeeklyQuestRewardData, TQV_WEEKLY_QUEST_REWARD_DATA_FIELDS)

}  // namespace tqv
