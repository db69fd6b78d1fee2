/*
 * Releases pooled balls one by one from a wave routine, each given the character's object to
 * follow. A lost target or an empty Take ends the whole wave, not just one ball.
 */
#include "skills/mob/SinglePlayMobSkillSlowBall.h"

#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"

namespace tqv {

void SinglePlayMobSkillSlowBall::Active() {
    StartWave(MakeSlowBall());
}

platform::Routine SinglePlayMobSkillSlowBall::MakeSlowBall() {
    for (int i = 0; i < count; ++i) {
        SinglePlayer* player = LivingTarget();
        if (!player)
            co_return;
        SinglePlayMobSlowBall* ball = Take();
        if (!ball)
            co_return;
        ball->Init(this, &player->gameObject());
        AddLive(ball);
        co_await platform::WaitForSeconds{SlowBallDelay};
    }
}

}  // namespace tqv
