#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_ACCOUNT_LEVEL_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Level) \
    X(std::int64_t, Exp) \
    X(int, RewardGroupId)
// clang-format on

TQV_DECLARE_RECORD(AccountLevelData, TQV_ACCOUNT_LEVEL_DATA_FIELDS)

}  // namespace tqv
