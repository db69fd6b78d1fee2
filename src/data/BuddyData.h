#pragma once
#include "data/BuddyGradeType.h"
#include "data/BuddyUnlockType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_BUDDY_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, DisplayName) \
    X(std::string, DisplayDescription) \
    X(std::string, IconImage) \
    X(std::string, Template) \
    X(std::string, SkelName) \
    X(std::string, SkinName) \
    X(::tqv::BuddyGradeType, BuddyGradeType) \
    X(float, BaseDamage) \
    X(float, DamageAdd) \
    X(float, AttackSpeed) \
    X(std::vector<int>, SkillIds) \
    X(::tqv::BuddyUnlockType, UnlockType) \
    X(std::int64_t, UnlockValue)
// clang-format on

TQV_DECLARE_RECORD(BuddyData, TQV_BUDDY_DATA_FIELDS)

}  // namespace tqv
