#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_LOCALIZE_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, Key) \
    X(std::string, En) \
    X(std::string, Ko) \
    X(std::string, Path) \
    X(std::string, Type)
// clang-format on

TQV_DECLARE_RECORD(LocalizeData, TQV_LOCALIZE_DATA_FIELDS)

}  // namespace tqv
