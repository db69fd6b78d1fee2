#pragma once
#include "data/AccountLevelProductType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_ACCOUNT_LEVEL_PRODUCT_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::AccountLevelProductType, AccountLevelProductType) \
    X(int, MinLevel) \
    X(int, MaxLevel) \
    X(std::string, DisplayName) \
    X(std::string, Description)
// clang-format on

TQV_DECLARE_RECORD(AccountLevelProductData, TQV_ACCOUNT_LEVEL_PRODUCT_DATA_FIELDS)

}  // namespace tqv
