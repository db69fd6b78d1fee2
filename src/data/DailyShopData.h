#pragma once
#include "data/CurrencyType.h"
#include "data/DataType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_DAILY_SHOP_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::DataType, DataType) \
    X(int, DataId) \
    X(std::int64_t, Amount) \
    X(::tqv::CurrencyType, CostCurrencyType) \
    X(std::int64_t, CostValue) \
    X(int, DiscountRate) \
    X(int, SlotIndex) \
    X(int, Rate)
// clang-format on

TQV_DECLARE_RECORD(DailyShopData, TQV_DAILY_SHOP_DATA_FIELDS)

}  // namespace tqv
