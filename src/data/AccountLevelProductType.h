#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_ACCOUNT_LEVEL_PRODUCT_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Normal, 1) \
    X(Premium, 2)
// clang-format on

TQV_DECLARE_ENUM(AccountLevelProductType, TQV_ACCOUNT_LEVEL_PRODUCT_TYPE_MEMBERS)

}  // namespace tqv
