#pragma once
#include "data/QuestType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_WEEKLY_QUEST_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::QuestType, QuestType) \
    X(std::int64_t, Value) \
    X(int, WeeklyQuestPoint) \
    X(std::string, DisplayName) \
    X(std::string, Indicator)
// clang-format on

TQV_DECLARE_RECORD(WeeklyQuestData, TQV_WEEKLY_QUEST_DATA_FIELDS)

}  // namespace tqv
