#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_PLAYER_FLAG_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Tutorial, 1) \
    X(ContentUnlock, 2)
// clang-format on

TQV_DECLARE_ENUM(PlayerFlagType, TQV_PLAYER_FLAG_TYPE_MEMBERS)

}  // namespace tqv
