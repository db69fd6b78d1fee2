#pragma once
#include "data/QuestType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_PERIOD_POINT_QUEST_MODULE_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, PeriodPointQuestGroupId) \
    X(int, Day) \
    X(::tqv::QuestType, QuestType) \
    X(std::int64_t, QuestValue) \
    X(int, RewardPoint) \
    X(int, RewardGroupId) \
    X(std::string, DisplayName) \
    X(std::string, Indicator)
// clang-format on

TQV_DECLARE_RECORD(PeriodPointQuestModuleData, TQV_PERIOD_POINT_QUEST_MODULE_DATA_FIELDS)

}  // namespace tqv
