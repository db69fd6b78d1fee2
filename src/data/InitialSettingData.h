#pragma once
#include "data/DataType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_INITIAL_SETTING_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::DataType, DataType) \
    X(int, DataId) \
    X(std::int64_t, Amount)
// clang-format on

TQV_DECLARE_RECORD(InitialSettingData, TQV_INITIAL_SETTING_DATA_FIELDS)

}  // namespace tqv
