#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_SETTING_DATA_FIELDS(X) \
    X(std::string, Name) \
    X(int, IntValue) \
    X(std::int64_t, LongValue) \
    X(float, FloatValue) \
    X(std::string, StringValue) \
    X(std::vector<int>, IntArray) \
    X(std::vector<std::int64_t>, LongArray) \
    X(std::vector<float>, FloatArray) \
    X(std::vector<std::string>, StringArray)
// clang-format on

TQV_DECLARE_RECORD(SettingData, TQV_SETTING_DATA_FIELDS)

}  // namespace tqv
