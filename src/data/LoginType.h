#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_LOGIN_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Normal, 1) \
    X(UniqueId, 2) \
    X(MemberId, 3)
// clang-format on

TQV_DECLARE_ENUM(LoginType, TQV_LOGIN_TYPE_MEMBERS)

}  // namespace tqv
