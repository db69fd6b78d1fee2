/*
 * Turns a hit on a mob into lost health and a visible reaction. The player's skill hit is first
 * scaled by the stat manager's rates and may add burn, slow and healing. It then joins the
 * five-argument AttackBy, which buddy projectiles call directly and burn ticks reach through the
 * three-argument form. That shared step subtracts the health and then either kills the mob or
 * stuns it, pushes it and starts a hit effect. Burn and PlayHitEff only set state here: Update
 * counts the burn down and LateUpdate plays the effect.
 */
#include <algorithm>

#include "battle/AtkEffect.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayDamage.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/ObjectPoolManager.h"
#include "framework/PlayerPrefsKey.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace tqv {
namespace {

// Returns a pointer into the map, or null for a skill without an entry, so a lookup never inserts
// one.
template <typename Map>
const typename Map::mapped_type* Find(const Map& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Each call is a fresh roll on a percent scale, so the crit, haste, burn and slow chances are
// independent.
int Percent() {
    return platform::Random::Engine().Range(0, 100);
}

}  // namespace

void Mob::AttackBy(SinglePlayer* attacker, float damage, int attackSkillId,
                   const platform::Vector3& attackPosition, float stunTime, float knockbackDistance,
                   int skillLevel) {
    if (!attacker || RunEnded() || isDie || !mobData)
        return;
    StatManager& stats = StatManager::Instance();
    // The character's attack (gear and run-wide rates) scales the skill's damage.
    float d = damage * stats.Damage();

    bool isCrit = false;
    // The cast drops the fraction, so a chance of 25.9 counts as 25.
    if (Percent() < static_cast<int>(stats.criticalChance)) {
        isCrit = true;
        d *= stats.criticalDamage;
        // Haste is rolled only once the hit is already a crit.
        if (const auto* haste = Find(stats.skillCriticalHastes, attackSkillId))
            if (Percent() < haste->rate)
                attacker->Haste(haste->duration, haste->haste);
    }
    d = stats.GetFinalDamage(d, isCrit);

    // Healing uses the full damage, even when it exceeds the health the mob has left.
    attacker->LifeSteal(d);
    if (const float* lifeSteal = Find(stats.skillLifeSteal, attackSkillId))
        attacker->AddCurHP(d * *lifeSteal);

    if (const auto* burn = Find(stats.skillBurns, attackSkillId))
        if (Percent() < burn->rate)
            Burn(burn->duration, burn->tic, burn->damage);
    if (const auto* slow = Find(stats.skillSlows, attackSkillId))
        if (Percent() < slow->rate)
            Slow(slow->duration, slow->slow);

    if (singlePlayManager) {
        // Must run before the hit lands, while curHp is still the old value. With 50 damage on 30
        // health, the first total gains 50 and the second 30.
        singlePlayManager->skilldmgs[attackSkillId] += d;
        singlePlayManager->skillRealDmgs[attackSkillId] += std::min(d, curHp);
    }

    // Pushes along the ground only. From an attack at (0, 0, 0), a mob at (3, 1, 4) gets direction
    // (0.6, 0, 0.8), and a distance of 2 makes it (1.2, 0, 1.6).
    platform::Vector3 away = transform().Position() - attackPosition;
    away.y = 0;
    AttackBy(d, isCrit, stunTime, away.Normalized() * knockbackDistance, skillLevel);
}

void Mob::ShowDamage(float damage, bool isCrit, int level) {
    // A missing setting reads as 1, so numbers show until the player turns them off.
    if (damage <= 0 || MyPlayerPrefs::GetInt(PlayerPrefsKey::DamageText, 1) == 0)
        return;
    platform::Random& random = platform::Random::Engine();
    const float x = random.Range(-0.3f, 0.3f);
    const float y = 0.65f + random.Range(-0.3f, 0.3f);
    SinglePlayDamage::ShowMob(singlePlayManager ? singlePlayManager->damageCanvas : nullptr,
                              transform().Position() + platform::Vector3{x, y, -0.1f}, damage, isCrit, level);
}

void Mob::AttackBy(float damage, bool isCrit, float stunTime, const platform::Vector3& knockbackValue,
                   int level) {
    if (RunEnded() || isDie || !mobData)
        return;

    ShowDamage(damage, isCrit, level);
    // Immunity cuts the push time twice, through stun and again by f. At 0.5 immunity, a 0.4 s
    // stun becomes 0.2 s, the push lasts 0.1 s and its distance halves. At 1 or more, all three
    // are zero.
    const float f = std::max(0.0f, 1 - mobData->KnockbackImmune);
    curHp -= damage;
    const float stun = stunTime * f;
    const float knockbackTime = stun * f;
    const platform::Vector3 knockback = knockbackValue * f;

    if (curHp <= 0) {
        // Update steps the knockback even for a dead mob, so the killing hit still pushes the
        // body.
        KnockBack(knockback, knockbackTime);
        Die();
        return;
    }
    Stun(stun);
    KnockBack(knockback, knockbackTime);
    RefreshHpBar();
    // Other kinds, such as elites and bosses, flash and scale on every hit. Normal mobs and
    // creatures only scale when there is no stun, and play the knockback animation when there is.
    if (mobType != "normal" && mobType != "creature")
        PlayHitEff(true, true);
    else if (stun == 0)
        PlayHitEff(false, true);
    else if (animator)
        animator->SetTrigger("isKnockback");
}

// With a stun of 0, as burn ticks pass, the push time is also 0 and KnockBack returns at once.
void Mob::AttackBy(float damage, bool isCrit, float stun) {
    AttackBy(damage, isCrit, stun, transform().Position(), 1);
}

void Mob::Burn(float duration, float tic, float damage) {
    // A running burn is neither refreshed nor stacked; a new one can start only after BurnEnd.
    if (isBurn)
        return;
    isBurn = true;
    burnDuration = duration;
    curBurnDuration = 0;
    burnTic = tic;
    curBurnTic = 0;
    burnDamage = damage;
    // The last effect is reused only while it is alive and active; otherwise a new one is taken
    // from the pool.
    if (!goBurnEff || !goBurnEff->IsAlive() || !goBurnEff->ActiveSelf())
        goBurnEff = ObjectPoolManager::Instance().Get("IngameRes", "burn_1", &transform());
    // Without an effect the burn still ticks, since its timers are already set.
    if (!goBurnEff)
        return;
    AtkEffect* effect = goBurnEff->GetComponent<AtkEffect>();
    if (!effect)
        effect = goBurnEff->AddComponent<AtkEffect>();
    effect->Init("burn_1", duration);
    effect->Play();
}

void Mob::BurnEnd() {
    isBurn = false;
}

void Mob::PlayHitEff(bool isColor, bool isScale) {
    isPlayingHitEffect = true;
    curHitEffectTime = 0;
    hitEffectColor = 1;
    isHitEffColor = isColor;
    isHitEffScale = isScale;
}

void Mob::LateUpdate() {
    if (!isPlayingHitEffect)
        return;
    const float dt = platform::Time::DeltaTime();
    curHitEffectTime += dt;
    if (isHitEffColor)
        hitEffectColor = std::max(0.0f, hitEffectColor - dt);
    if (curHitEffectTime >= hitEffectTime) {
        // Restores the plain scale on the last frame, so no curve value stays on the body.
        isPlayingHitEffect = false;
        hitEffectColor = 0;
        ApplyScale(1, 1);
        return;
    }
    // The curves are read at elapsed seconds, not at a share of the effect: with a hitEffectTime
    // of 0.25, only the stretch from 0 to 0.25 is played.
    if (isHitEffScale)
        ApplyScale(hitScaleXAniCurve.Evaluate(curHitEffectTime),
                   hitScaleYAniCurve.Evaluate(curHitEffectTime));
}

}  // namespace tqv
