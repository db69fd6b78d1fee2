#pragma once
#include "data/QuestType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_ACHIEVEMENT_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, GroupId) \
    X(int, Step) \
    X(::tqv::QuestType, QuestType) \
    X(std::int64_t, Value) \
    X(int, RewardDataGroupId) \
    X(std::string, DisplayName) \
    X(std::string, Indicator)
// clang-format on

TQV_DECLARE_RECORD(AchievementData, TQV_ACHIEVEMENT_DATA_FIELDS)

}  // namespace tqv
