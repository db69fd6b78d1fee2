/*
 * Supplies the hits, the blast effect and the aiming helpers that cooldown projectiles share.
 * HitAllInSphere collects the colliders around the projectile and passes each mob to HitMob, which
 * forwards to HitMobFrom with the owner's position as the origin. The damage is read from the
 * launcher at the moment of the hit, while stun and knockback come from the level data set on the
 * projectile.
 */
#include "skills/player/cooldown/CooldownProjectile.h"

#include <algorithm>
#include <vector>

#include "battle/AtkEffect.h"
#include "battle/BattleLayers.h"
#include "battle/Mob.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tqv {

void CooldownProjectile::HitMob(Mob& mob, const PlayerSkill& launcher, float share) const {
    // Checked here as well as in HitMobFrom, because the owner's position is read before that
    // call.
    if (launcher.owner)
        HitMobFrom(mob, launcher, share, launcher.owner->transform().Position());
}

void CooldownProjectile::HitMobFrom(Mob& mob, const PlayerSkill& launcher, float share,
                                    const platform::Vector3& origin) const {
    if (!launcher.owner)
        return;
    // Without level data the hit still lands, with no stun, no knockback and, unless the skill has
    // a single level, a text level of 1.
    const float stunTime = skillLevelData ? skillLevelData->StunTime : 0;
    const float knockbackDistance = skillLevelData ? skillLevelData->KnockbackDistance : 0;
    const bool singleLevel = launcher.skillData && launcher.skillData->MaxLevel == 1;
    const int textLevel = singleLevel ? kSingleLevelTextLevel : (skillLevelData ? skillLevelData->Level : 1);
    // A share of 0.5 turns a Damage() of 40 into 20.
    mob.AttackBy(launcher.owner, launcher.Damage() * share, launcher.skillId, origin, stunTime,
                 knockbackDistance, textLevel);
}

// A mob with several colliders in the sphere is hit once.
void CooldownProjectile::HitAllInSphere(const platform::SphereCollider& trigger, float scale,
                                        const PlayerSkill& launcher, bool attachSound) const {
    // Static, so their storage is reused from one call to the next. All projectiles share them, so
    // nothing called in the loop below may start another sphere hit, which would refill them in
    // mid-walk.
    static std::vector<platform::Collider*> overlaps;
    static std::vector<Mob*> hit;
    constexpr int layers = (1 << BattleLayer::Mob) | (1 << BattleLayer::GoldBox);
    // Only the radius is scaled: a trigger of 1.2 at scale 2 reaches 2.4.
    platform::Physics::OverlapSphere(transform().Position() + trigger.center, trigger.radius * scale,
                                     overlaps, layers);
    hit.clear();
    static const std::string hitSound = kFireHitSound;
    for (platform::Collider* collider : overlaps) {
        if (collider->gameObject().CompareTag(kGoldBoxTag))
            if (auto* box = collider->gameObject().GetComponentInParent<SinglePlayGoldBox>())
                box->AttackBy();
        Mob* mob = AnyMob(*collider);
        // AnyMob also returns dead mobs, so they are dropped here, along with those already in the
        // hit list.
        if (!mob || mob->isDie || std::find(hit.begin(), hit.end(), mob) != hit.end())
            continue;
        hit.push_back(mob);
        HitMob(*mob, launcher);
        SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(),
                                     attachSound ? &mob->transform() : nullptr);
    }
}

void CooldownProjectile::ShowExplosionEffect(const std::string& key) const {
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", key);
    if (!object) {
        Log::Error("CooldownProjectile: no effect", key);
        return;
    }
    object->transform().SetPosition(transform().Position() + platform::Vector3{0, 0.5f, 0});
    // Set on every use, since a pooled effect would otherwise keep the scale of its last blast.
    object->transform().SetLocalScale(transform().LocalScale());
    auto* effect = object->GetComponent<AtkEffect>();
    // An object that lacks the component gets it on first use and still has it when the pool hands
    // it out again.
    if (!effect)
        effect = object->AddComponent<AtkEffect>();
    effect->Init(key, 1);
    effect->Play();
}

Mob* CooldownProjectile::AnyMob(platform::Collider& other) {
    return other.gameObject().GetComponentInParent<Mob>();
}

platform::Vector3 CooldownProjectile::MissileStart(const SinglePlayer& owner) {
    const platform::GameObject* skeleton = owner.GoSkeleton();
    // The sign of the skeleton's x scale tells the facing, and a character without a skeleton
    // counts as facing right. Facing right at (2,0,3), the missile starts at (1.75,0.125,3).
    const bool facesRight = !skeleton || skeleton->transform().LocalScale().x > 0;
    return owner.transform().Position() + platform::Vector3{facesRight ? -0.25f : 0.25f, 0.125f, 0};
}

platform::Vector3 CooldownProjectile::FlatDirection(const platform::Vector3& from,
                                                    const platform::Vector3& to) {
    platform::Vector3 flat = (to - from).Normalized();
    flat.y = 0;
    // Dropping the height shortens the vector, hence the second normalizing: a difference of
    // (3,4,0) becomes (0.6,0.8,0), then (0.6,0,0), then (1,0,0). Points straight above each other
    // give zero.
    return flat.Normalized();
}

}  // namespace tqv
