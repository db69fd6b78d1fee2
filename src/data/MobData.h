#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_MOB_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, MobName) \
    X(std::string, TemplateKey) \
    X(std::string, SpriteLibraryAssetKey) \
    X(int, PatternId) \
    X(int, Hp) \
    X(float, Atk) \
    X(float, MoveSpeed) \
    X(float, AtkRange) \
    X(float, AtkSpeed) \
    X(float, KnockbackImmune) \
    X(std::string, Missile) \
    X(std::string, MobType) \
    X(float, MobScale)
// clang-format on

TQV_DECLARE_RECORD(MobData, TQV_MOB_DATA_FIELDS)

}  // namespace tqv
