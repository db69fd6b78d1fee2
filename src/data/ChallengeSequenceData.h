#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_CHALLENGE_SEQUENCE_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, SequenceKey) \
    X(float, ZoomRate) \
    X(std::vector<int>, MobId) \
    X(float, AtkRate) \
    X(float, HPRate) \
    X(int, LevelUp) \
    X(float, SpawnDelay)
// clang-format on

TQV_DECLARE_RECORD(ChallengeSequenceData, TQV_CHALLENGE_SEQUENCE_DATA_FIELDS)

}  // namespace tqv
