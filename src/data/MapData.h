#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_MAP_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, PoolId) \
    X(std::string, MapKey) \
    X(int, Prob)
// clang-format on

TQV_DECLARE_RECORD(MapData, TQV_MAP_DATA_FIELDS)

}  // namespace tqv
