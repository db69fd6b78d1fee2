#pragma once
#include "data/DataType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_VALUABLE_MODULE_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, GroupId) \
    X(::tqv::DataType, DataType) \
    X(int, DataId) \
    X(std::int64_t, Amount) \
    X(std::int64_t, Rate)
// clang-format on

TQV_DECLARE_RECORD(ValuableModuleData, TQV_VALUABLE_MODULE_DATA_FIELDS)

}  // namespace tqv
