/*
 * Filters contacts and applies hits for the buddy projectiles, holding no state of its own. A
 * projectile passes its collider through LivingMob first and calls Hit only with the mob that
 * comes back.
 */
#include "skills/buddy/BuddyHit.h"

#include "battle/Buddy.h"
#include "battle/BuddySkill.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Transform.h"

namespace tqv {

void BuddyHit::Hit(Mob& mob, const BuddySkill& skill, const std::string& sound) {
    Buddy* buddy = skill.Owner();
    const platform::Vector3 at = mob.transform().Position();
    // Stays zero without a buddy, so the hit still lands but gives no direction to push in.
    platform::Vector3 away{};
    if (buddy) {
        away = at - buddy->transform().Position();
        away.y = 0;
        away = away.Normalized();
    }
    const float damage = skill.Damage();
    mob.AttackBy(damage, false, skill.Knockback(), away, 1);
    // The total grows by the skill's full damage, whatever health the mob had left.
    if (buddy && buddy->playManager)
        buddy->playManager->buddyDmgs[buddy->Id()] += damage;
    SoundManager::PlayOneShotSFX(sound, at);
}

Mob* BuddyHit::LivingMob(platform::Collider& other) {
    if (!other.gameObject().CompareTag(kMobTag))
        return nullptr;
    // The tag is read on the collider's own object, while the Mob may sit on a parent.
    Mob* mob = other.gameObject().GetComponentInParent<Mob>();
    return mob && !mob->isDie ? mob : nullptr;
}

bool BuddyHit::IsCube(platform::Collider& other) {
    return other.gameObject().CompareTag(kCubeTag);
}

}  // namespace tqv
