#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_VALUABLE_DROP_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, DisplayName) \
    X(std::string, Description) \
    X(std::string, IconImage) \
    X(std::string, BackgroundImage) \
    X(int, ValuableModuleGroupId)
// clang-format on

TQV_DECLARE_RECORD(ValuableDropData, TQV_VALUABLE_DROP_DATA_FIELDS)

}  // namespace tqv
