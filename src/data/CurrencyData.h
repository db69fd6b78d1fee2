#pragma once
#include "data/CurrencyType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_CURRENCY_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::CurrencyType, CurrencyType) \
    X(std::string, DisplayName) \
    X(std::string, Description) \
    X(std::string, IconImage) \
    X(std::string, BackgroundImage)
// clang-format on

TQV_DECLARE_RECORD(CurrencyData, TQV_CURRENCY_DATA_FIELDS)

}  // namespace tqv
