#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_CHAPTER_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, Chapter) \
    X(int, ChapterDropDataGroupId) \
    X(int, ChapterFirstRewardGroupId) \
    X(std::string, DisplayName) \
    X(std::string, DisplayDescription) \
    X(int, GameDataId) \
    X(std::string, IconImage) \
    X(std::int64_t, PatrolExpPerHour) \
    X(std::int64_t, PatrolGoldPerHour) \
    X(std::vector<int>, PatrolValuableDropIds) \
    X(std::vector<std::int64_t>, PatrolValuableDropCounts) \
    X(std::string, TemplateKey) \
    X(std::int64_t, ClearExp) \
    X(std::int64_t, ClearGold)
// clang-format on

TQV_DECLARE_RECORD(ChapterData, TQV_CHAPTER_DATA_FIELDS)

}  // namespace tqv
