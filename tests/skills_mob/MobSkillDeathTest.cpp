// What a mob's death stops: the fireball's later volleys, but not the ones in flight; an
// earthquake wave runs to its end whatever becomes of its mob.
#include <functional>

#include "MobSkillFixture.h"
#include "skills/mob/SinglePlayMobSkillEarthquake.h"
#include "skills/mob/SinglePlayMobSkillFireball.h"

namespace tqv::test {
namespace {

class MobSkillDeathTest : public MobSkillFixture {
protected:
    void SetUp() override {
        MobSkillFixture::SetUp();
        mob_ = SpawnMob({0, 0, -6});
        mob_->Stun(1000);
        player_->SetPosition({0, 0, 0});
    }

    template <typename T>
    void StepFor(
        T* skill, float seconds, const std::function<bool()>& done = [] { return false; }) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) {
            Frame();
            skill->Proc();
        }
    }

    Mob* mob_ = nullptr;
};

TEST_F(MobSkillDeathTest, FireballsInFlightStillHitButNoFurtherVolleyFollows) {
    auto* fireball = TakeSkill<SinglePlayMobSkillFireball>("SinglePlayMobSkillFireball", mob_);
    ASSERT_NE(fireball, nullptr);
    fireball->fireballCount = 1;
    fireball->Active();
    ASSERT_EQ(fireball->Live().size(), 1u);
    mob_->Suicide();
    const float hp = Hp();
    StepFor(fireball, 2, [&] { return Hp() != hp; });
    EXPECT_FLOAT_EQ(hp - Hp(), fireball->damage);
    StepFor(fireball, 1);
    EXPECT_TRUE(fireball->Live().empty());
    EXPECT_FALSE(fireball->IsRunning());
}

TEST_F(MobSkillDeathTest, AnEarthquakeWaveCompletesAfterItsMobDied) {
    auto* quake = TakeSkill<SinglePlayMobSkillEarthquake>("SinglePlayMobSkillEarthquake", mob_);
    ASSERT_NE(quake, nullptr);
    quake->Active();
    ASSERT_EQ(quake->Hazards().size(), 1u);
    mob_->Suicide();
    StepFor(quake, 0.5f);
    EXPECT_EQ(quake->Hazards().size(), 3u);
    // Each one ends by itself: warning, run, end.
    StepFor(quake, 5, [&] { return !quake->IsRunning(); });
    EXPECT_TRUE(quake->Hazards().empty());
}

}  // namespace
}  // namespace tqv::test
