/*
 * Decides whether a touched collider stops a mob's missile: both the skill and the projectile's
 * level row must allow it.
 */
#include "skills/mob/MobMissileContact.h"

#include "battle/SinglePlayMobSkill.h"
#include "platform/GameObject.h"
#include "skills/player/Projectile.h"

namespace tqv {

bool MobMissileContact::IsBlocked(const SinglePlayMobSkill& skill, platform::Collider& other) {
    if (!skill.isBlockAble)
        return false;
    const auto* projectile = other.gameObject().GetComponent<Projectile>();
    // A collider without a projectile, or a projectile without a level row, blocks nothing.
    const SkillLevelData* row = projectile ? projectile->GetSkillLevelData() : nullptr;
    return row && row->BlockAble;
}

}  // namespace tqv
