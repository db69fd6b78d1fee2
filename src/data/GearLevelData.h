#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_GEAR_LEVEL_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Level) \
    X(std::int64_t, GoldCost) \
    X(std::int64_t, ScrollCount)
// clang-format on

TQV_DECLARE_RECORD(GearLevelData, TQV_GEAR_LEVEL_DATA_FIELDS)

}  // namespace tqv
