#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_UNIT_STAT_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Atk, 1) \
    X(Hp, 2)
// clang-format on

TQV_DECLARE_ENUM(UnitStatType, TQV_UNIT_STAT_TYPE_MEMBERS)

}  // namespace tqv
