#include "skills/player/cooldown/CooldownProjectile.h"

#include "battle/Mob.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tqv {

void CooldownProjectile::HitMob(Mob& mob, const PlayerSkill& launcher, float share) const {
    if (launcher.owner)
        HitMobFrom(mob, launcher, share, launcher.owner->transform().Position());
}

void CooldownProjectile::HitMobFrom(Mob& mob, const PlayerSkill& launcher, float share,
                                    const platform::Vector3& origin) const {
    if (!launcher.owner)
        return;
    const float stunTime = skillLevelData ? skillLevelData->StunTime : 0;
    const float knockbackDistance = skillLevelData ? skillLevelData->KnockbackDistance : 0;
    const bool singleLevel = launcher.skillData && launcher.skillData->MaxLevel == 1;
    const int textLevel = singleLevel ? kSingleLevelTextLevel : (skillLevelData ? skillLevelData->Level : 1);
    mob.AttackBy(launcher.owner, launcher.Damage() * share, launcher.skillId, origin, stunTime,
                 knockbackDistance, textLevel);
}

Mob* CooldownProjectile::AnyMob(platform::Collider& other) {
    return other.gameObject().GetComponentInParent<Mob>();
}

platform::Vector3 CooldownProjectile::MissileStart(const SinglePlayer& owner) {
    const platform::GameObject* skeleton = owner.GoSkeleton();
    const bool facesRight = !skeleton || skeleton->transform().LocalScale().x > 0;
    return owner.transform().Position() + platform::Vector3{facesRight ? -0.25f : 0.25f, 0.125f, 0};
}

platform::Vector3 CooldownProjectile::FlatDirection(const platform::Vector3& from,
                                                    const platform::Vector3& to) {
    platform::Vector3 flat = (to - from).Normalized();
    flat.y = 0;
    return flat.Normalized();
}

}  // namespace tqv
