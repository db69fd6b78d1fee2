#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_SKILL_EFFECT_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(AtkUpRate, 1) \
    X(HpUpRate, 2) \
    X(AtkUpAbs, 3) \
    X(HpUpAbs, 4) \
    X(DefUpAbs, 5) \
    X(MeatUpAbs, 6) \
    X(MeatUpRate, 7) \
    X(SpeedUpAbs, 8) \
    X(SpeedUpRate, 9) \
    X(CrirUpAbs, 10) \
    X(CridUpAbs, 11) \
    X(Critical, 12) \
    X(StatUpRate, 13) \
    X(SizeUpRate, 14) \
    X(CooltimeDownRate, 15) \
    X(StartSkillCountUp, 16) \
    X(SkillRerollCountUp, 17) \
    X(Invincible, 18) \
    X(LevelupHealRate, 19) \
    X(StartSkill, 20) \
    X(SkillDamageUpRate, 21) \
    X(SkillCountUp, 22) \
    X(SkillSizeUpRate, 23) \
    X(SkillCooltimeDownRate, 24) \
    X(SkillKnockbackUp, 25) \
    X(SkillRangeUp, 26) \
    X(SkillBurn, 27) \
    X(SkillSlow, 28) \
    X(SkillCriticalHaste, 29) \
    X(SkillLifeSteal, 30) \
    X(BuddyUnlock, 31)
// clang-format on

TQV_DECLARE_ENUM(SkillEffectType, TQV_SKILL_EFFECT_TYPE_MEMBERS)

}  // namespace tqv
