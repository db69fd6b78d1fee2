#pragma once
// The mob's slow balls: count balls, SlowBallDelay apart, that home on the character and hurt it
// on a tick while it touches them.
#include "platform/Routine.h"
#include "skills/mob/ListKeepingMobSkill.h"
#include "skills/mob/SinglePlayMobSlowBall.h"

namespace tqv {

class SinglePlayMobSkillSlowBall : public ListKeepingMobSkill<SinglePlayMobSlowBall> {
public:
    SinglePlayMobSkillSlowBall() : ListKeepingMobSkill(SinglePlayMobSlowBall::kPoolKey, 10) {}

    void Active() override;
    void RemoveSlowBall(SinglePlayMobSlowBall* ball) { Remove(ball); }

    int count = 3;
    float SlowBallDelay = 0.2f;

private:
    platform::Routine MakeSlowBall();
};

}  // namespace tqv
