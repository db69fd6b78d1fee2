#include "skills/player/SinglePlaySkillHealth.h"

#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"

namespace tqv {

namespace {

float MaxHealth(const StatManager& stats) {
    return stats.health * stats.hpUpRate * stats.InHPUpRate;
}

}  // namespace

void SinglePlaySkillHealth::Apply(StatManager& stats, float delta) {
    const float maxBefore = MaxHealth(stats);
    stats.AddHpUpRate(delta);
    // Without a max health before the change there is no share to keep.
    if (!owner || maxBefore <= 0)
        return;
    const float current = owner->curHp;
    owner->AddCurHP(current * MaxHealth(stats) / maxBefore - current);
}

}  // namespace tqv
