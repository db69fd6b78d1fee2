#pragma once
#include "data/CurrencyType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_BUDDY_BREAK_THROUGH_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Step) \
    X(int, MaxLevel) \
    X(::tqv::CurrencyType, CostCurrencyType) \
    X(std::int64_t, CostValue)
// clang-format on

TQV_DECLARE_RECORD(BuddyBreakThroughData, TQV_BUDDY_BREAK_THROUGH_DATA_FIELDS)

}  // namespace tqv
