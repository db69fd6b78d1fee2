#pragma once
#include "data/CurrencyType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_GACHA_POOL_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, ValuableDropDataId) \
    X(::tqv::CurrencyType, CostCurrencyType) \
    X(std::int64_t, DiamondCost) \
    X(std::int64_t, DiamondCostTen) \
    X(bool, IsFreeOpen) \
    X(int, FreeOpenTermDays) \
    X(std::vector<std::int64_t>, CeilingCounts) \
    X(std::vector<int>, CeilingRewardDataGroupIds)
// clang-format on

TQV_DECLARE_RECORD(GachaPoolData, TQV_GACHA_POOL_DATA_FIELDS)

}  // namespace tqv
