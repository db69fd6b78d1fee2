#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_BUDDY_GRADE_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(B, 1) \
    X(C, 2) \
    X(UC, 3) \
    X(R, 4) \
    X(SR, 5) \
    X(SSR, 6)
// clang-format on

TQV_DECLARE_ENUM(BuddyGradeType, TQV_BUDDY_GRADE_TYPE_MEMBERS)

}  // namespace tqv
