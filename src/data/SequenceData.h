#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_SEQUENCE_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, SequenceKey) \
    X(int, MobId) \
    X(std::string, MobType) \
    X(float, SpawnRange) \
    X(float, HpRate) \
    X(float, AtkRate) \
    X(float, EventTime) \
    X(std::string, EventType) \
    X(float, Duration) \
    X(int, BeginSpawnCount) \
    X(int, SpawnCountAtOnce) \
    X(float, SpawnTimeGap) \
    X(float, ZoomRate)
// clang-format on

TQV_DECLARE_RECORD(SequenceData, TQV_SEQUENCE_DATA_FIELDS)

}  // namespace tqv
