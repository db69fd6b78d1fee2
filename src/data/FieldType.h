#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_FIELD_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Main, 1)
// clang-format on

TQV_DECLARE_ENUM(FieldType, TQV_FIELD_TYPE_MEMBERS)

}  // namespace tqv
