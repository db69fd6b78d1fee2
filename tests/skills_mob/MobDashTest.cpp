// The dash on the shipped warning template: the end point fixed when the warning appears, the mob
// held still over the warning, and no dash over a running warning.
#include "MobSkillFixture.h"
#include "skills/mob/SinglePlayMobSkillDashAttack.h"

namespace tqv::test {
namespace {

using platform::Vector3;

class MobDashTest : public MobSkillFixture {
protected:
    void SetUp() override {
        MobSkillFixture::SetUp();
        mob_ = SpawnMob({0, 0, -6});
        dash_ = TakeSkill<SinglePlayMobSkillDashAttack>("SinglePlayMobSkillDashAttack", mob_);
        ASSERT_NE(dash_, nullptr);
        player_->SetPosition({8, 0, 0});
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            dash_->Proc();
        }
    }

    Mob* mob_ = nullptr;
    SinglePlayMobSkillDashAttack* dash_ = nullptr;
};

TEST_F(MobDashTest, EndPointIsDistanceTowardWhereTheCharacterStood) {
    dash_->Active();
    SinglePlayMobDashAttack* warning = dash_->singlePlayMobDashAttack;
    ASSERT_NE(warning, nullptr);
    const Vector3 end = warning->EndPoint();
    // From (0, 0, -6) toward (8, 0, 0): a 6-8-10 triangle.
    EXPECT_NEAR(end.x, 8, 1e-4f);
    EXPECT_NEAR(end.z, 0, 1e-4f);
    player_->SetPosition({-8, 0, 0});
    Step(10);
    EXPECT_EQ(warning->EndPoint(), end);
}

TEST_F(MobDashTest, ActivationOverARunningWarningDoesNothing) {
    dash_->Active();
    SinglePlayMobDashAttack* warning = dash_->singlePlayMobDashAttack;
    ASSERT_NE(warning, nullptr);
    const Vector3 held = mob_->transform().Position();
    Step(static_cast<int>(0.5f / kFrame));
    player_->SetPosition({-8, 0, 0});
    dash_->Active();
    EXPECT_EQ(dash_->singlePlayMobDashAttack, warning);
    EXPECT_EQ(warning->EndPoint().x, 8);
    // Held still over the whole warning.
    EXPECT_EQ(mob_->GetMoveState(), Mob::MoveState::Idle);
    EXPECT_EQ(mob_->transform().Position(), held);

    Step(static_cast<int>(0.6f / kFrame));
    EXPECT_EQ(dash_->singlePlayMobDashAttack, nullptr);
    EXPECT_FALSE(dash_->IsRunning());
    // The next activation after the warning's end starts a new dash toward the character.
    dash_->Active();
    ASSERT_NE(dash_->singlePlayMobDashAttack, nullptr);
    EXPECT_LT(dash_->singlePlayMobDashAttack->EndPoint().x, mob_->transform().Position().x);
}

}  // namespace
}  // namespace tqv::test
