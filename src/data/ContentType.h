#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_CONTENT_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Evolve, 1) \
    X(Shop, 2) \
    X(Inventory, 3) \
    X(NewbieWeeklyQuest, 6) \
    X(NewbieAttendance, 7) \
    X(Patrol, 8) \
    X(DailyProduct, 9) \
    X(Challenge, 10) \
    X(QuestAchievement, 11) \
    X(Attendance, 12) \
    X(ImmediatePatrol, 15)
// clang-format on

TQV_DECLARE_ENUM(ContentType, TQV_CONTENT_TYPE_MEMBERS)

}  // namespace tqv
