/*
 * Places pooled missiles around the owner from a wave routine and gives each three points to pass
 * through. The routine looks up the living character again for every missile, because the mob or
 * the character may die while it waits. That lookup also vouches for owner, which is used right
 * after it.
 */
#include "skills/mob/SinglePlayMobSkillLineMissile.h"

#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tqv {

using Target = SinglePlayMobLineMissile::MissileTarget;

void SinglePlayMobSkillLineMissile::Active() {
    StartWave(MakeLineMissile());
}

platform::Routine SinglePlayMobSkillLineMissile::MakeLineMissile() {
    // Lines at whole degrees apart; no lines, no spread.
    const int spread = LineCount > 0 ? 360 / LineCount : 0;
    for (int wave = 0; wave < missileCount; ++wave) {
        for (int line = 0; line < LineCount; ++line) {
            SinglePlayer* player = LivingTarget();
            // Leaves only the current wave; the routine still waits and then tries the next one.
            if (!player)
                break;
            const platform::Vector3 at = owner->transform().Position();
            // World forward is turned about the mob's up axis, so its heading does not turn the
            // lines. With 2 lines the spread is 180 degrees, and the default waves stand 0.5, 1
            // and 1.5 units out.
            const platform::Vector3 u =
                platform::Quaternion::AngleAxis(static_cast<float>(spread * line), owner->transform().Up()) *
                platform::Vector3::Forward();
            const platform::Vector3 point = at + u * (intevalDistance * static_cast<float>(wave + 1));
            SinglePlayMobLineMissile* missile = Take();
            if (!missile)
                break;
            missile->Init(this,
                          {Target(point - platform::Vector3{0, 1, 0}),
                           Target(point + platform::Vector3{0, 0.5f, 0}), Target(&player->gameObject())},
                          waitTime);
            AddLive(missile);
        }
        co_await platform::WaitForSeconds{LineMissileDelay};
    }
}

}  // namespace tqv
