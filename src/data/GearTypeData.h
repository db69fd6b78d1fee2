#pragma once
#include "data/GearPartType.h"
#include "data/GearType.h"
#include "data/RecordFields.h"
#include "data/SkillEffectType.h"

namespace tqv {

// clang-format off
#define TQV_GEAR_TYPE_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::GearType, GearType) \
    X(::tqv::GearPartType, GearPartType) \
    X(std::string, DisplayName) \
    X(std::string, Description) \
    X(::tqv::SkillEffectType, Skill1EffectType) \
    X(std::vector<float>, Skill1EffectValues) \
    X(::tqv::SkillEffectType, Skill2EffectType) \
    X(std::vector<float>, Skill2EffectValues) \
    X(::tqv::SkillEffectType, Skill3EffectType) \
    X(std::vector<float>, Skill3EffectValues) \
    X(::tqv::SkillEffectType, Skill4EffectType) \
    X(std::vector<float>, Skill4EffectValues) \
    X(::tqv::SkillEffectType, Skill5EffectType) \
    X(std::vector<float>, Skill5EffectValues)
// clang-format on

TQV_DECLARE_RECORD(GearTypeData, TQV_GEAR_TYPE_DATA_FIELDS)

}  // namespace tqv
