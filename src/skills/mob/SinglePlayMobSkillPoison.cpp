/*
 * Scatters pooled puddles around the character within a single call, stopping early when the
 * target or the pool gives nothing.
 */
#include "skills/mob/SinglePlayMobSkillPoison.h"

#include "battle/SinglePlayer.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace tqv {

void SinglePlayMobSkillPoison::MakePoison() {
    for (int i = 0; i < count; ++i) {
        SinglePlayer* player = LivingTarget();
        if (!player)
            return;
        SinglePlayMobPoison* poison = Take();
        if (!poison)
            return;
        platform::Random& random = platform::Random::Engine();
        // The two axes are drawn separately, so puddles fill a square: with spread 3, a corner
        // lies about 4.2 units away.
        const float x = random.Range(-spread, spread);
        const float z = random.Range(-spread, spread);
        poison->Init(this, player->transform().Position() + platform::Vector3{x, 0, z});
        AddLive(poison);
    }
}

}  // namespace tqv
