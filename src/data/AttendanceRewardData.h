#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_ATTENDANCE_REWARD_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Day) \
    X(int, RewardDataGroupId)
// clang-format on

TQV_DECLARE_RECORD(AttendanceRewardData, TQV_ATTENDANCE_REWARD_DATA_FIELDS)

}  // namespace tqv
