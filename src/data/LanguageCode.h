#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_LANGUAGE_CODE_MEMBERS(X) \
    X(None, 0) \
    X(EN, 1) \
    X(KR, 2)
// clang-format on

TQV_DECLARE_ENUM(LanguageCode, TQV_LANGUAGE_CODE_MEMBERS)

}  // namespace tqv
