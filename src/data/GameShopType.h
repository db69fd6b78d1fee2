#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_GAME_SHOP_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(PatrolGold, 1)
// clang-format on

TQV_DECLARE_ENUM(GameShopType, TQV_GAME_SHOP_TYPE_MEMBERS)

}  // namespace tqv
