#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_ACCOUNT_LEVEL_PRODUCT_REWARD_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Level) \
    X(int, FreeRewardGroupId) \
    X(int, NormalRewardGroupId) \
    X(int, PremiumRewardGroupId)
// clang-format on

TQV_DECLARE_RECORD(AccountLevelProductRewardData, TQV_ACCOUNT_LEVEL_PRODUCT_REWARD_DATA_FIELDS)

}  // namespace tqv
