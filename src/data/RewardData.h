#pragma once
#include "data/DataType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_REWARD_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, GroupId) \
    X(::tqv::DataType, DataType) \
    X(int, DataKey) \
    X(std::int64_t, Amount)
// clang-format on

TQV_DECLARE_RECORD(RewardData, TQV_REWARD_DATA_FIELDS)

}  // namespace tqv
