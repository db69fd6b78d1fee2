/*
 * Guards the contact callbacks with the life flag and turns contacts into mob hits or broken gold
 * boxes for the derived kinds.
 */
#include "skills/player/Projectile.h"

#include "battle/Mob.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tqv {

void Projectile::Destroy() {
    if (isDestroy)
        return;
    // Set before OnDestroyed runs, so a nested Destroy call returns at once.
    isDestroy = true;
    OnDestroyed();
}

void Projectile::OnTriggerEnter(platform::Collider& other) {
    if (!isDestroy)
        OnCollideBegin(other);
}

void Projectile::OnTriggerExit(platform::Collider& other) {
    if (!isDestroy)
        OnCollideEnd(other);
}

Mob* Projectile::LivingMob(platform::Collider& other) {
    if (!other.gameObject().CompareTag(kMobTag))
        return nullptr;
    // The tag is tested on the collider's own object, but the Mob may sit on a parent.
    Mob* mob = other.gameObject().GetComponentInParent<Mob>();
    return mob && !mob->isDie ? mob : nullptr;
}

bool Projectile::BreakGoldBox(platform::Collider& other) {
    if (!other.gameObject().CompareTag(kGoldBoxTag))
        return false;
    if (auto* box = other.gameObject().GetComponentInParent<SinglePlayGoldBox>())
        box->AttackBy();
    // True depends on the tag alone, even when no box component was found.
    return true;
}

void Projectile::Hit(Mob& mob, const PlayerSkill& launcher) const {
    SinglePlayer* owner = launcher.owner;
    if (!owner)
        return;
    const float stunTime = skillLevelData ? skillLevelData->StunTime : 0;
    const float knockbackDistance = skillLevelData ? skillLevelData->KnockbackDistance : 0;
    const bool singleLevel = launcher.skillData && launcher.skillData->MaxLevel == 1;
    // A skill with MaxLevel 1 shows text level 6; otherwise a row of level 3 gives 3, and no row
    // gives 1.
    const int textLevel = singleLevel ? kSingleLevelTextLevel : (skillLevelData ? skillLevelData->Level : 1);
    mob.AttackBy(owner, launcher.Damage(), launcher.skillId, owner->transform().Position(), stunTime,
                 knockbackDistance, textLevel);
}

}  // namespace tqv
