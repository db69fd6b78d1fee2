/*
 * Steers the ray with one counter: the parity of `step` picks the leg vector, in Init for the
 * first leg and in Move for each later one. Move heads for `destination` and shifts it by the next
 * leg once the ray's x has reached it.
 */
#include "skills/player/cooldown/SinglePlayFireRay.h"

#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillFireRay.h"

namespace tqv {

void SinglePlayFireRay::Init(SinglePlaySkillFireRay* launcher, const platform::Vector3& start,
                             const platform::Vector3& legDir, const platform::Vector3& legDir2, int legStep) {
    dir = legDir;
    dir2 = legDir2;
    step = legStep;
    Launch(launcher, start);
    destination = start + (step % 2 != 0 ? dir2 : dir);
}

void SinglePlayFireRay::Move(float dt, float speed, float) {
    const platform::Vector3 at = transform().Position();
    // Even legs must run towards +x and odd legs towards -x, or a leg would count as done at once.
    // With dir.x 4 and dir2.x -4 from x 0, step 0 ends at x 4 and step 1 back at 0.
    const bool legDone = step % 2 == 0 ? at.x >= destination.x : at.x <= destination.x;
    if (legDone) {
        ++step;
        // Built on the old corner, not on the ray's position, so an overshoot doesn't add up over
        // the legs.
        destination += step % 2 != 0 ? dir2 : dir;
    }
    const platform::Vector3 toward = (destination - transform().Position()).Normalized();
    transform().Translate(transform().Rotation() * (toward * (speed * dt)));
}

}  // namespace tqv
