/*
 * Fires a volley from a routine that looks for a target before each shot and keeps the last aim
 * point between shots.
 */
#include "skills/player/beat/SinglePlaySkillHellFire.h"

#include <optional>

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayHellFire.h"

namespace tqv {

void SinglePlaySkillHellFire::Active() {
    PlayerSkill::Active();
    StartRoutine(MakeHellFire());
}

platform::Routine SinglePlaySkillHellFire::MakeHellFire() {
    // Holds a copied position, not the target's transform, so it stays usable once the target is
    // gone. If shot 0 finds a target and shot 1 does not, shot 1 flies at shot 0's point.
    std::optional<platform::Vector3> aim;
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        // Tested for every shot, as the owner may change during the wait.
        if (!owner)
            co_return;
        if (platform::Transform* target = owner->GetTarget(angle, Range(), true))
            aim = target->Position();
        if (!aim)
            co_return;
        auto* hellFire = TakeProjectile<SinglePlayHellFire>();
        if (!hellFire)
            co_return;
        hellFire->Init(this, *aim);
        static const std::string spawnSound = kSpawnSound;
        SoundManager::PlayOneShotSFX(spawnSound, hellFire->transform().Position(), &hellFire->transform());
        AddLive(hellFire);
        co_await platform::WaitForSeconds{HellFireDelay};
    }
}

}  // namespace tqv
