#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_MOB_SKILL_PATTERN_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, PatternId) \
    X(std::string, TemplateKey) \
    X(float, Delay)
// clang-format on

TQV_DECLARE_RECORD(MobSkillPatternData, TQV_MOB_SKILL_PATTERN_DATA_FIELDS)

}  // namespace tqv
