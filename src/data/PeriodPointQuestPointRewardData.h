#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_PERIOD_POINT_QUEST_POINT_REWARD_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, PeriodPointQuestGroupId) \
    X(int, RewardPoint) \
    X(int, RewardDataGroupId)
// clang-format on

TQV_DECLARE_RECORD(PeriodPointQuestPointRewardData, TQV_PERIOD_POINT_QUEST_POINT_REWARD_DATA_FIELDS)

}  // namespace tqv
