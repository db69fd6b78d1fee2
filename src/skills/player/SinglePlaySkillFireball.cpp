#include "skills/player/SinglePlaySkillFireball.h"

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/SinglePlayMissile.h"

namespace tqv {

void SinglePlaySkillFireball::Active() {
    PlayerSkill::Active();
    StartRoutine(MakeFireball());
}

platform::Routine SinglePlaySkillFireball::MakeFireball() {
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        if (!owner)
            co_return;
        platform::Transform* target = owner->GetTarget(angle, Range(), true);
        if (!target)
            co_return;
        SinglePlayMissile* missile = TakeProjectile<SinglePlayMissile>();
        if (!missile)
            co_return;
        missile->Init(this, target->Position());
        static const std::string fireSound = "Single_Skill_SecondFire";
        SoundManager::PlayOneShotSFX(fireSound, missile->transform().Position(), &missile->transform());
        AddLive(missile);
        co_await platform::WaitForSeconds{FireballDelay};
    }
}

}  // namespace tqv
