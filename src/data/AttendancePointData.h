#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_ATTENDANCE_POINT_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, RemainderOfTen) \
    X(int, DividedByTenSequence) \
    X(int, RewardDataGroupId)
// clang-format on

TQV_DECLARE_RECORD(AttendancePointData, TQV_ATTENDANCE_POINT_DATA_FIELDS)

}  // namespace tqv
