#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_BUDDY_UNLOCK_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Achievement, 1) \
    X(Diamond, 2)
// clang-format on

TQV_DECLARE_ENUM(BuddyUnlockType, TQV_BUDDY_UNLOCK_TYPE_MEMBERS)

}  // namespace tqv
