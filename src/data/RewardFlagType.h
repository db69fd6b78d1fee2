#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_REWARD_FLAG_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(DailyQuestPoint, 1) \
    X(WeeklyQuestPoint, 2) \
    X(Attendance, 3) \
    X(AttendancePoint, 4) \
    X(AccountLevelProductRewardFree, 5) \
    X(AccountLevelUpReward, 6)
// clang-format on

TQV_DECLARE_ENUM(RewardFlagType, TQV_REWARD_FLAG_TYPE_MEMBERS)

}  // namespace tqv
