#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_GEAR_GRADE_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Common, 1) \
    X(Uncommon, 2) \
    X(Rare, 3) \
    X(Elite0, 4) \
    X(Elite1, 5) \
    X(Elite2, 6) \
    X(Epic0, 7) \
    X(Epic1, 8) \
    X(Epic2, 9) \
    X(Epic3, 10) \
    X(Legend0, 11) \
    X(Legend1, 12)
// clang-format on

TQV_DECLARE_ENUM(GearGradeType, TQV_GEAR_GRADE_TYPE_MEMBERS)

}  // namespace tqv
