/*
 * Sets a strike down through Place and hits living mobs on contact, once BreakGoldBox has had
 * first claim on the collider.
 */
#include "skills/player/beat/SinglePlayStoneHammer.h"

#include "battle/Mob.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

void SinglePlayStoneHammer::Init(BeatLauncher* launcher, float standSeconds,
                                 const platform::Vector3& facing) {
    skillStoneHammer = launcher;
    Place(launcher, standSeconds, facing, 0, 0);
}

void SinglePlayStoneHammer::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other))
        return;
    // Hit takes the launcher by reference, so a strike without one leaves mobs alone.
    if (Mob* mob = LivingMob(other); mob && skillStoneHammer)
        Hit(*mob, *skillStoneHammer);
}

}  // namespace tqv
