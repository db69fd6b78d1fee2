/*
 * Sends out a whole burst within one MakeSkill call: each star is taken from the base launcher,
 * given its own random heading, started and then entered in the base's live list. RemoveDarkStar
 * hands a star back to the base.
 */
#include "skills/player/cooldown/SinglePlaySkillDarkStar.h"

#include <string>

#include "framework/SoundManager.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayDarkStar.h"

namespace tqv {

void SinglePlaySkillDarkStar::MakeSkill() {
    static const std::string launchSound = kLaunchSound;
    platform::Random& random = platform::Random::Engine();
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        RestartCooldown();
        // The angle is drawn inside one quarter turn and whole quarters are added after, which
        // keeps it off the axes: with angleOffset 10, a draw of 30 and quarter 2 give 210 degrees.
        const float a = random.Range(angleOffset, 90 - angleOffset);
        const int quarter = random.Range(0, 4);
        const platform::Vector3 dir = platform::Quaternion::AngleAxis(a + 90.0f * static_cast<float>(quarter),
                                                                      platform::Vector3::Up()) *
                                      platform::Vector3::Forward();
        auto* star = TakeProjectile<SinglePlayDarkStar>();
        if (!star)
            return;
        star->Init(this, dir);
        SoundManager::PlayOneShotSFX(launchSound, star->transform().Position(), &star->transform());
        AddLive(star);
    }
}

void SinglePlaySkillDarkStar::RemoveDarkStar(SinglePlayDarkStar* star) {
    RemoveProjectile(star);
}

}  // namespace tqv
