/*
 * Drops meteors one by one from a routine, each on a target drawn at its own turn; the first turn
 * without a target ends the series.
 */
#include "skills/player/cooldown/SinglePlaySkillMeteor.h"

#include <string>

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayMeteor.h"

namespace tqv {

void SinglePlaySkillMeteor::MakeSkill() {
    StartRoutine(MakeMeteor());
}

platform::Routine SinglePlaySkillMeteor::MakeMeteor() {
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        // Checked on each pass because the owner or its manager may be gone after a wait.
        if (!owner || !owner->playManager)
            co_return;
        platform::Transform* target = owner->playManager->GetRandomTargetInScreen();
        if (!target)
            co_return;
        // Only a turn with a target gets here, so a series that finds none at the start leaves the
        // cooldown as it was.
        RestartCooldown();
        auto* meteor = TakeProjectile<SinglePlayMeteor>();
        if (!meteor)
            co_return;
        meteor->Init(this, target->Position());
        static const std::string launchSound = kLaunchSound;
        SoundManager::PlayOneShotSFX(launchSound, meteor->transform().Position(), &meteor->transform());
        co_await platform::WaitForSeconds{meteorDelay};
    }
}

}  // namespace tqv
