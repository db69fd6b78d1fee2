#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_PLAYER_LEVEL_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Level) \
    X(std::int64_t, Exp)
// clang-format on

TQV_DECLARE_RECORD(PlayerLevelData, TQV_PLAYER_LEVEL_DATA_FIELDS)

}  // namespace tqv
