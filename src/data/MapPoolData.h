#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_MAP_POOL_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Chapter) \
    X(int, MinStage) \
    X(int, MaxStage) \
    X(std::string, CoordinateSize) \
    X(int, PoolId) \
    X(int, Prob)
// clang-format on

TQV_DECLARE_RECORD(MapPoolData, TQV_MAP_POOL_DATA_FIELDS)

}  // namespace tqv
