#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_CHAPTER_DROP_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, GroupId) \
    X(int, ValuableDropDataId) \
    X(float, DropCount) \
    X(float, DropAddPerStage)
// clang-format on

TQV_DECLARE_RECORD(ChapterDropData, TQV_CHAPTER_DROP_DATA_FIELDS)

}  // namespace tqv
