/*
 * Gathers colliders first and strikes later. Collisions keep `collsInRange` up to date while the
 * animation plays; its impact event runs AttackByDamageAll, which turns the colliders into mobs
 * and hits the living ones, and its end event runs EndAnim. Nothing here counts time, so without
 * the animation's events the meteor neither hits nor goes back to the pool.
 */
#include "skills/player/cooldown/SinglePlayMeteor.h"

#include <algorithm>

#include "battle/Mob.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillMeteor.h"

namespace tqv {

void SinglePlayMeteor::Init(SinglePlaySkillMeteor* launcher, const platform::Vector3& position) {
    singlePlaySkillMeteor = launcher;
    transform().SetPosition(position);
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    if (animMeteor)
        animMeteor->SetTrigger(kStartTrigger);
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayMeteor::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    const auto listed = std::find_if(collsInRange.begin(), collsInRange.end(),
                                     [&other](const auto& entry) { return entry.Get() == &other; });
    if (listed == collsInRange.end())
        collsInRange.push_back(platform::Handle<platform::Collider>(&other));
}

void SinglePlayMeteor::OnCollideEnd(platform::Collider& other) {
    std::erase_if(collsInRange, [&other](const auto& entry) { return entry.Get() == &other; });
}

// Refills and returns one member vector, so the next call overwrites the result. Colliders that no
// longer exist and those without a mob behind them are left out.
const std::vector<Mob*>& SinglePlayMeteor::GetHitMobs() {
    hitMobs_.clear();
    for (const auto& entry : collsInRange)
        if (platform::Collider* collider = entry.Get())
            if (Mob* mob = AnyMob(*collider))
                hitMobs_.push_back(mob);
    return hitMobs_;
}

void SinglePlayMeteor::AttackByDamageAll() {
    if (!singlePlaySkillMeteor)
        return;
    static const std::string hitSound = kFireHitSound;
    // Walks the list of mobs, not `collsInRange`, so a contact that ends because of a hit can't
    // disturb the loop.
    for (Mob* mob : GetHitMobs()) {
        if (mob->isDie)
            continue;
        HitMob(*mob, *singlePlaySkillMeteor);
        SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    }
}

void SinglePlayMeteor::EndAnim() {
    // Cleared before the object goes back, or its next use would start with the colliders of this
    // strike.
    collsInRange.clear();
    ObjectPoolManager::Instance().Return(SinglePlaySkillMeteor::kMeteorKey, &gameObject());
}

// Other event names are ignored.
void SinglePlayMeteor::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kImpactEvent)
        AttackByDamageAll();
    else if (eventName == kEndEvent)
        EndAnim();
}

}  // namespace tqv
