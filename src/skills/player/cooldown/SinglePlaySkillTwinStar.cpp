/*
 * Launches its stars in one go, evenly turned around the character and almost on top of it, and
 * leaves the outward spiral to the stars themselves.
 */
#include "skills/player/cooldown/SinglePlaySkillTwinStar.h"

#include "battle/SinglePlayer.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayTwinStar.h"

namespace tqv {
namespace {

// Must stay above zero: a star takes its flight direction from its radius to the centre, and a
// zero radius has no direction.
constexpr float kStartRadius = 0.05f;
constexpr float kFlightHeight = 0.5f;

}  // namespace

void SinglePlaySkillTwinStar::MakeSkill() {
    if (!owner)
        return;
    const float start = platform::Random::Engine().Range(0.0f, 360.0f);
    // The level's own count spaces the stars; a count bonus repeats the angles from the first on.
    const int spacing = count != 0 ? 360 / count : 0;
    // With a level count of 3 and a Count() of 4 the offsets are 0, 120, 240 and 360, so the
    // fourth star starts where the first does.
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        RestartCooldown();
        auto* star = TakeProjectile<SinglePlayTwinStar>();
        if (!star)
            return;
        const platform::Vector3 d = platform::Quaternion::AngleAxis(start + static_cast<float>(spacing * i),
                                                                    platform::Vector3::Up()) *
                                    platform::Vector3::Forward();
        const platform::Vector3 at = owner->transform().Position();
        star->Init(this, {at.x + kStartRadius * d.x, kFlightHeight, at.z + kStartRadius * d.z});
        AddLive(star);
    }
}

void SinglePlaySkillTwinStar::RemoveTwinStar(SinglePlayTwinStar* star) {
    RemoveProjectile(star);
}

}  // namespace tqv
