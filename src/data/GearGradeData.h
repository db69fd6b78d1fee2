#pragma once
#include "data/GearGradeType.h"
#include "data/RecordFields.h"
#include "data/UnitStatType.h"

namespace tqv {

// clang-format off
#define TQV_GEAR_GRADE_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, GearTypeDataId) \
    X(::tqv::GearGradeType, GearGradeType) \
    X(::tqv::UnitStatType, BaseStatType) \
    X(std::int64_t, BaseStatValue) \
    X(std::int64_t, StatAdd) \
    X(int, MaxLevel) \
    X(std::string, IconImagePath) \
    X(std::string, SkinPath)
// clang-format on

TQV_DECLARE_RECORD(GearGradeData, TQV_GEAR_GRADE_DATA_FIELDS)

}  // namespace tqv
