/*
 * Fixes English as the default language code at compile time.
 */
#pragma once
#include "data/LanguageCode.h"

namespace tqv {

class DataConstant {
public:
    static constexpr LanguageCode DefaultLanguageCode = LanguageCode::EN;
};

}  // namespace tqv
