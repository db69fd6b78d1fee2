#include "skills/player/beat/SinglePlaySkillWindShot.h"

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayWindShot.h"

namespace tqv {

void SinglePlaySkillWindShot::Active() {
    PlayerSkill::Active();
    StartRoutine(MakeWindShot());
}

platform::Routine SinglePlaySkillWindShot::MakeWindShot() {
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        if (!owner)
            co_return;
        platform::Transform* target = owner->GetTarget(angle, Range(), true);
        if (!target)
            co_return;
        auto* windShot = TakeProjectile<SinglePlayWindShot>();
        if (!windShot)
            co_return;
        windShot->Init(this, target->Position());
        static const std::string spawnSound = kSpawnSound;
        SoundManager::PlayOneShotSFX(spawnSound, windShot->transform().Position(), &windShot->transform());
        AddLive(windShot);
        co_await platform::WaitForSeconds{Delay};
    }
}

}  // namespace tqv
