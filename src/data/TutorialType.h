#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_TUTORIAL_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(InGame, 1) \
    X(Evolve, 2) \
    X(Buddy, 3) \
    X(BuddyEquip, 4) \
    X(Shop, 5) \
    X(Gear, 6) \
    X(Patrol, 7)
// clang-format on

TQV_DECLARE_ENUM(TutorialType, TQV_TUTORIAL_TYPE_MEMBERS)

}  // namespace tqv
