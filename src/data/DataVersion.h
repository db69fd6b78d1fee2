#pragma once
#include "data/RecordFields.h"

namespace tqv::Scripts {

// clang-format off
#define TQV_DATA_VERSION_FIELDS(X) \
    X(std::string, Version)
// clang-format on

TQV_DECLARE_RECORD(DataVersion, TQV_DATA_VERSION_FIELDS)

}  // namespace tqv::Scripts
