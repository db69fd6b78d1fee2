#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_CHALLENGE_GAME_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, SequenceKey) \
    X(float, AtkRate) \
    X(float, HpRate) \
    X(int, LevelUp) \
    X(std::string, MapKey)
// clang-format on

TQV_DECLARE_RECORD(ChallengeGameData, TQV_CHALLENGE_GAME_DATA_FIELDS)

}  // namespace tqv
