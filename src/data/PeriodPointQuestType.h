#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_PERIOD_POINT_QUEST_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(NewbieWeekly, 1)
// clang-format on

TQV_DECLARE_ENUM(PeriodPointQuestType, TQV_PERIOD_POINT_QUEST_TYPE_MEMBERS)

}  // namespace tqv
