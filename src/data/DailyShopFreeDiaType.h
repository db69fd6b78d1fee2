#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_DAILY_SHOP_FREE_DIA_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Advertise, 1) \
    X(CoolAdvertise, 2) \
    X(Max, 3)
// clang-format on

TQV_DECLARE_ENUM(DailyShopFreeDiaType, TQV_DAILY_SHOP_FREE_DIA_TYPE_MEMBERS)

}  // namespace tqv
