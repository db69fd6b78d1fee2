#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_PERIOD_PRODUCT_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Duration) \
    X(int, DailyRewardGroupId) \
    X(int, ImmediatelyRewardGroupId) \
    X(int, ImmediatelyPatrolAddCount) \
    X(int, MaxEnergyAddAmount) \
    X(float, PatrolGoldAddRate) \
    X(bool, AdSkip) \
    X(std::string, DisplayName) \
    X(std::string, Desription)
// clang-format on

TQV_DECLARE_RECORD(PeriodProductData, TQV_PERIOD_PRODUCT_DATA_FIELDS)

}  // namespace tqv
