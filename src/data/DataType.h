#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_DATA_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(AccountExp, 1) \
    X(Currency, 2) \
    X(ValuableDrop, 3) \
    X(Gear, 4) \
    X(PatrolGold, 5) \
    X(Buddy, 6) \
    X(PeriodProduct, 7) \
    X(AccountLevelProduct, 8) \
    X(Energy, 9)
// clang-format on

TQV_DECLARE_ENUM(DataType, TQV_DATA_TYPE_MEMBERS)

}  // namespace tqv
