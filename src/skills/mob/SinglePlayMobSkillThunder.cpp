/*
 * Creates strikes centred on the map's origin, either from a wave routine or in a plain loop, with
 * one shared step that draws the safe square.
 */
#include "skills/mob/SinglePlayMobSkillThunder.h"

#include "platform/Random.h"

namespace tqv {

void SinglePlayMobSkillThunder::Active() {
    if (delay != 0)
        StartWave(MakeThunderWave());
    else
        MakeThunder();
}

platform::Routine SinglePlayMobSkillThunder::MakeThunderWave() {
    for (int i = 0; i < count; ++i) {
        MakeOne();
        co_await platform::WaitForSeconds{delay};
    }
}

void SinglePlayMobSkillThunder::MakeThunder() {
    for (int i = 0; i < count; ++i)
        MakeOne();
}

void SinglePlayMobSkillThunder::MakeOne() {
    SinglePlayMobThunder* thunder = Make();
    // Only this strike is dropped; the callers go on with the next.
    if (!thunder)
        return;
    platform::Random& random = platform::Random::Engine();
    // Shrinking the bounds to 80 percent keeps the square's centre off the edge: -14 to 14 becomes
    // -11.2 to 11.2.
    const float x = random.Range(minMapPos.x * 0.8f, maxMapPos.x * 0.8f);
    const float z = random.Range(minMapPos.z * 0.8f, maxMapPos.z * 0.8f);
    thunder->Init(this, {0, 0.5f, 0}, mapScale, {x, 0.6f, z});
}

}  // namespace tqv
