#pragma once
#include "data/PeriodPointQuestType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_PERIOD_POINT_QUEST_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, GroupId) \
    X(::tqv::PeriodPointQuestType, PeriodPointQuestType) \
    X(int, BufferDays) \
    X(std::string, DisplayName) \
    X(std::string, DisplayDescription)
// clang-format on

TQV_DECLARE_RECORD(PeriodPointQuestData, TQV_PERIOD_POINT_QUEST_DATA_FIELDS)

}  // namespace tqv
