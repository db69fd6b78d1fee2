#pragma once
#include "data/GearGradeType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_GEAR_GRADE_UP_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::GearGradeType, GearGradeType) \
    X(::tqv::GearGradeType, MaterialGearGradeType) \
    X(int, MaterialCount) \
    X(bool, IsSameGearType)
// clang-format on

TQV_DECLARE_RECORD(GearGradeUpData, TQV_GEAR_GRADE_UP_DATA_FIELDS)

}  // namespace tqv
