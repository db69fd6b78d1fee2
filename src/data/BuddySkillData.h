#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_BUDDY_SKILL_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, SkillName) \
    X(std::string, SkillDesc) \
    X(std::string, TemplateKey) \
    X(float, Damage) \
    X(int, Count) \
    X(float, Size) \
    X(float, Stun) \
    X(float, Knockback) \
    X(float, Range) \
    X(float, Angle) \
    X(float, Duration)
// clang-format on

TQV_DECLARE_RECORD(BuddySkillData, TQV_BUDDY_SKILL_DATA_FIELDS)

}  // namespace tqv
