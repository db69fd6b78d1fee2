/*
 * Starts a coroutine at each activation that fires shots one by one. Owner and target are looked
 * up again before each shot, since either may have changed during the wait.
 */
#include "skills/player/AimedVolley.h"

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/Projectile.h"

namespace tqv {

void AimedVolley::Active() {
    PlayerSkill::Active();
    StartRoutine(MakeVolley());
}

platform::Routine AimedVolley::MakeVolley() {
    // Count is read again on each pass, and a fraction rounds up: 2.5 fires shots 0, 1 and 2.
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        if (!owner)
            co_return;
        platform::Transform* target = owner->GetTarget(angle, Range(), true);
        if (!target)
            co_return;
        Projectile* projectile = Fire(target->Position());
        if (!projectile)
            co_return;
        SoundManager::PlayOneShotSFX(spawnSound_, projectile->transform().Position(),
                                     &projectile->transform());
        AddLive(projectile);
        co_await platform::WaitForSeconds{ShotDelay()};
    }
}

}  // namespace tqv
