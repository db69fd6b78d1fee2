#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_PATROL_GOLD_SHOP_FREE_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Advertise, 1) \
    X(Max, 2)
// clang-format on

TQV_DECLARE_ENUM(PatrolGoldShopFreeType, TQV_PATROL_GOLD_SHOP_FREE_TYPE_MEMBERS)

}  // namespace tqv
