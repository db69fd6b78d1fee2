#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_GAME_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, SequenceKey) \
    X(float, HpRate) \
    X(float, AttackRate)
// clang-format on

TQV_DECLARE_RECORD(GameData, TQV_GAME_DATA_FIELDS)

}  // namespace tqv
