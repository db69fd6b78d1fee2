/*
 * Places and aims the hammer, then leaves its speed and lifetime to the base: Init ends with
 * Begin, and Proc moves only while IsFlying holds and passes each frame's time to StepLife.
 * Without a launcher or owner the hammer is destroyed before Begin.
 */
#include "skills/player/cooldown/SinglePlayHammer.h"

#include "battle/SinglePlayer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillHammer.h"

namespace tqv {

void SinglePlayHammer::Init(SinglePlaySkillHammer* launcher, const platform::Vector3& targetPos) {
    skillHammer = launcher;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    const SinglePlayer& owner = *launcher->owner;
    // The side follows the last move direction: a prevMoveDir.x of -1 starts the hammer 0.25 to
    // the left and 0.125 up.
    const platform::Vector3 start =
        owner.transform().Position() + platform::Vector3{owner.prevMoveDir.x * 0.25f, 0.125f, 0};
    transform().SetPosition(start);
    dir = FlatDirection(start, targetPos);
    Begin(launcher);
}

void SinglePlayHammer::Proc() {
    if (!IsFlying())
        return;
    const float dt = platform::Time::DeltaTime();
    // Along the hammer's own axes; the template's rotation orients the flight.
    transform().Translate(transform().Rotation() * (dir * (speed * dt)));
    StepLife(dt);
}

}  // namespace tqv
