#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_PLAYER_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, TemplateKey) \
    X(std::string, SkelName) \
    X(std::string, SkinName) \
    X(float, Damage) \
    X(float, Health) \
    X(float, Speed) \
    X(float, JumpPower) \
    X(float, CriticalChance) \
    X(float, CriticalDamage) \
    X(float, HealthRegen) \
    X(float, Defense) \
    X(float, LifeSteal) \
    X(int, StartSkillId)
// clang-format on

TQV_DECLARE_RECORD(PlayerData, TQV_PLAYER_DATA_FIELDS)

}  // namespace tqv
