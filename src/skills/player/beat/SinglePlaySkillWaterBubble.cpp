#include "skills/player/beat/SinglePlaySkillWaterBubble.h"

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayWaterBubble.h"

namespace tqv {

void SinglePlaySkillWaterBubble::Active() {
    PlayerSkill::Active();
    StartRoutine(MakeWaterBubble());
}

platform::Routine SinglePlaySkillWaterBubble::MakeWaterBubble() {
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        if (!owner)
            co_return;
        platform::Transform* target = owner->GetTarget(angle, Range(), true);
        if (!target)
            co_return;
        auto* bubble = TakeProjectile<SinglePlayWaterBubble>();
        if (!bubble)
            co_return;
        bubble->Init(this, target->Position(), animationCurve);
        static const std::string spawnSound = kSpawnSound;
        SoundManager::PlayOneShotSFX(spawnSound, bubble->transform().Position(), &bubble->transform());
        AddLive(bubble);
        co_await platform::WaitForSeconds{Delay};
    }
}

}  // namespace tqv
