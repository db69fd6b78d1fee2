#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_GEAR_PART_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(WP, 1) \
    X(Neck, 2) \
    X(CosHat, 3) \
    X(CosTop, 4) \
    X(Ring, 5) \
    X(CosBottoms, 6)
// clang-format on

TQV_DECLARE_ENUM(GearPartType, TQV_GEAR_PART_TYPE_MEMBERS)

}  // namespace tqv
