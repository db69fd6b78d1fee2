#pragma once
#include "data/RecordFields.h"
#include "data/SkillEffectType.h"

namespace tqv {

// clang-format off
#define TQV_EVOLVE_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, GroupId) \
    X(int, Step) \
    X(int, Level) \
    X(std::int64_t, GoldCost) \
    X(std::int64_t, EvolveStoneCost) \
    X(::tqv::SkillEffectType, SkillEffectType) \
    X(std::vector<float>, SkillEffectValues) \
    X(std::string, DisplayName) \
    X(std::string, Description) \
    X(std::string, IconImage) \
    X(std::string, ValueDesc)
// clang-format on

TQV_DECLARE_RECORD(EvolveData, TQV_EVOLVE_DATA_FIELDS)

}  // namespace tqv
