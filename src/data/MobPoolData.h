#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_MOB_POOL_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, PoolId) \
    X(int, MobId) \
    X(int, Prob)
// clang-format on

TQV_DECLARE_RECORD(MobPoolData, TQV_MOB_POOL_DATA_FIELDS)

}  // namespace tqv
