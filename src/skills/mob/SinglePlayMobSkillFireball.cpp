/*
 * Launches volleys from a routine that aims afresh each time and hands every fireball to the live
 * list. Cancelling stops the routine, not the fireballs.
 */
#include "skills/mob/SinglePlayMobSkillFireball.h"

#include "battle/SinglePlayer.h"
#include "platform/Transform.h"

namespace tqv {

void SinglePlayMobSkillFireball::Active() {
    StartWave(MakeFireball());
}

void SinglePlayMobSkillFireball::Cancle(Mob* mob) {
    SinglePlayMobSkillKind::Cancle(mob);
    StopWaves();
}

float SinglePlayMobSkillFireball::FanOffset(int i, float step) {
    // With the default step of 90 / 20 = 4.5, fireball 1 gives k = 1 and +4.5, fireball 2 gives
    // -4.5, and fireball 19 gives k = 10 and +45.
    const int k = (i + 1) / 2;
    return i % 2 == 0 ? -step * static_cast<float>(k) : step * static_cast<float>(k);
}

platform::Routine SinglePlayMobSkillFireball::MakeFireball() {
    for (int volley = 0; volley < count; ++volley) {
        // A non-null result also means the owner is set and alive, which the next lines rely on.
        SinglePlayer* player = LivingTarget();
        if (!player)
            co_return;
        const platform::Vector3 toPlayer = player->transform().Position() - owner->transform().Position();
        // A fan of no fireballs has no step.
        const float step = fireballCount > 0 ? angle / static_cast<float>(fireballCount) : 0;
        for (int i = 0; i < fireballCount; ++i) {
            const platform::Vector3 d =
                platform::Quaternion::AngleAxis(FanOffset(i, step), platform::Vector3::Up()) * toPlayer;
            SinglePlayMobFireball* fireball = Take();
            if (!fireball)
                co_return;
            fireball->Init(this, {d.x, 0.5f, d.z});
            AddLive(fireball);
        }
        co_await platform::WaitForSeconds{FireballDelay};
    }
}

}  // namespace tqv
