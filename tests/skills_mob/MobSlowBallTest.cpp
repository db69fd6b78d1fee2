// The slow ball stays on the character it touches and hurts it once per tick window.
#include <vector>

#include "MobSkillFixture.h"
#include "skills/mob/SinglePlayMobSkillSlowBall.h"

namespace tqv::test {
namespace {

using MobSlowBallTest = MobSkillFixture;

TEST_F(MobSlowBallTest, TouchingBallHitsAtMostOncePerTick) {
    Mob* mob = SpawnMob({0, 0, -1});
    mob->Stun(1000);
    auto* ball = TakeSkill<SinglePlayMobSkillSlowBall>("SinglePlayMobSkillSlowBall", mob);
    ASSERT_NE(ball, nullptr);
    ball->count = 1;
    player_->SetPosition({0, 0, -0.5f});
    ball->Active();
    // Moved off only after Active, so the ball starts beside the character but the mob is far away
    // while HP drops are compared with the ball's damage.
    mob->transform().SetPosition({0, 0, -60});
    ASSERT_EQ(ball->Live().size(), 1u);
    const float tick = ball->Live().front()->ticTime;

    std::vector<float> hits;
    float hp = Hp();
    for (int i = 0; i < static_cast<int>(2 / kFrame); ++i) {
        Frame();
        ball->Proc();
        // HP is compared once a frame, so two hits landing in the same frame would show as twice
        // the damage and fail the equality.
        if (Hp() != hp) {
            EXPECT_FLOAT_EQ(hp - Hp(), ball->damage);
            hits.push_back(static_cast<float>(i) * kFrame);
            hp = Hp();
        }
    }
    // Four hits give the loop below at least three gaps to measure.
    ASSERT_GE(hits.size(), 4u);
    for (std::size_t i = 1; i < hits.size(); ++i)
        EXPECT_GE(hits[i] - hits[i - 1], tick) << i;
}

}  // namespace
}  // namespace tqv::test
