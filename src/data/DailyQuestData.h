#pragma once
#include "data/QuestType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_DAILY_QUEST_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::QuestType, QuestType) \
    X(std::int64_t, Value) \
    X(int, DailyQuestPoint) \
    X(std::string, DisplayName) \
    X(std::string, Indicator)
// clang-format on

TQV_DECLARE_RECORD(DailyQuestData, TQV_DAILY_QUEST_DATA_FIELDS)

}  // namespace tqv
