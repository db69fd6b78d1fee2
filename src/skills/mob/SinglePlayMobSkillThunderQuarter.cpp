/*
 * Throws strikes at randomly drawn sites from a wave routine, even when the delay is zero. The
 * last site used stays in center.
 */
#include "skills/mob/SinglePlayMobSkillThunderQuarter.h"

#include "platform/Random.h"

namespace tqv {

void SinglePlayMobSkillThunderQuarter::Active() {
    StartWave(MakeThunderWave());
}

// A quarter's centre lies halfway from the origin to the map's corner: with bounds of 12,
// UpperLeft is at x = -6, z = -6. Center, like a value outside the enum, gives the origin.
platform::Vector3 SinglePlayMobSkillThunderQuarter::SiteCenter(Site site) const {
    switch (site) {
        case Site::UpperLeft:
            return {minMapPos.x * 0.5f, 0.5f, minMapPos.z * 0.5f};
        case Site::UpperRight:
            return {maxMapPos.x * 0.5f, 0.5f, minMapPos.z * 0.5f};
        case Site::LowerLeft:
            return {minMapPos.x * 0.5f, 0.5f, maxMapPos.z * 0.5f};
        case Site::LowerRight:
            return {maxMapPos.x * 0.5f, 0.5f, maxMapPos.z * 0.5f};
        case Site::Center:
            break;
    }
    return {0, 0.5f, 0};
}

platform::Routine SinglePlayMobSkillThunderQuarter::MakeThunderWave() {
    for (int i = 0; i < count; ++i) {
        // The upper bound is excluded, so the five sites are equally likely.
        const auto site = static_cast<Site>(platform::Random::Engine().Range(0, 5));
        if (SinglePlayMobThunderQuarter* strike = Make()) {
            center = SiteCenter(site);
            strike->Init(this, center, mapScale);
        }
        // The wait also follows a strike that could not be made, so the later ones keep their
        // timing.
        co_await platform::WaitForSeconds{delay};
    }
}

}  // namespace tqv
