/*
 * Summons creatures through the owner's play manager, all in one call. The living-target test
 * comes before each spawn because it vouches for both owner and its manager, which are then used
 * unchecked.
 */
#include "skills/mob/SinglePlayMobSkillSpawnCreature.h"

#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace tqv {

void SinglePlayMobSkillSpawnCreature::SpawnCreature() {
    for (int i = 0; i < creatureCount; ++i) {
        if (!LivingTarget())
            return;
        // Whole degrees from 0 to 359; turning a unit vector keeps the distance at 1.
        const auto angle = static_cast<float>(platform::Random::Engine().Range(0, 360));
        const platform::Vector3 at =
            owner->transform().Position() +
            platform::Quaternion::AngleAxis(angle, owner->transform().Up()) * platform::Vector3::Forward();
        owner->SinglePlayManager()->SpawnMob(creatureId, kCreatureType, creatureHP, creatureDamage, at);
    }
}

}  // namespace tqv
