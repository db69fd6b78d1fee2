#pragma once
#include "data/CurrencyType.h"
#include "data/DataType.h"
#include "data/GameShopType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_GAME_SHOP_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::GameShopType, GameShopType) \
    X(::tqv::DataType, ProductDataType) \
    X(int, ProductDataId) \
    X(std::int64_t, ProductAmount) \
    X(::tqv::CurrencyType, CostCurrencyType) \
    X(std::int64_t, CostCurrencyValue) \
    X(std::string, ImageIcon)
// clang-format on

TQV_DECLARE_RECORD(GameShopData, TQV_GAME_SHOP_DATA_FIELDS)

}  // namespace tqv
