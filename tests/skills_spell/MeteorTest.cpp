// The meteor on the shipped tables and templates: meteors on random targets inside the camera's
// view, the strike at the animation's impact, and every meteor back in the pool at its end.
#include <set>

#include "SpellFixture.h"
#include "skills/player/cooldown/SinglePlaySkillMeteor.h"

namespace tqv::test {
namespace {

using platform::Vector3;

constexpr int kMeteor = 7;  // Count 2, cooldown 5 at level 1

class MeteorTest : public SpellFixture {};

TEST_F(MeteorTest, MeteorsFallOnlyOnTargetsOnTheScreen) {
    Stats().SkillCountUps()[kMeteor] = 1;
    const Vector3 onScreen[] = {{3, 0, 3}, {-3, 0, -2}};
    for (const Vector3& at : onScreen)
        SpawnMob(at);
    SpawnMob({6, 0, 0});  // near the character, but off the screen
    MakeLauncher<SinglePlaySkillMeteor>(kMeteor);

    std::set<platform::GameObject*> meteors;
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        for (platform::GameObject* meteor : InPlay(SinglePlaySkillMeteor::kMeteorKey)) {
            const Vector3 at = meteor->transform().Position();
            EXPECT_TRUE(at == onScreen[0] || at == onScreen[1]) << at.x << ", " << at.z;
            meteors.insert(meteor);
        }
    }
    EXPECT_EQ(meteors.size(), 3u);
}

TEST_F(MeteorTest, EachMeteorStrikesItsTargetOnceAndGoesBack) {
    Mob* mob = SpawnMob({2, 0, 1});
    MakeLauncher<SinglePlaySkillMeteor>(kMeteor);
    Frames(30);  // both meteors placed, the first impact not yet
    EXPECT_EQ(InPlay(SinglePlaySkillMeteor::kMeteorKey).size(), 2u);
    EXPECT_EQ(Dealt(kMeteor), 0);
    Frames(10);  // the first impact
    const float oneHit = Dealt(kMeteor);
    EXPECT_GT(oneHit, 0);
    Frames(60);
    EXPECT_FLOAT_EQ(Dealt(kMeteor), 2 * oneHit);
    EXPECT_TRUE(InPlay(SinglePlaySkillMeteor::kMeteorKey).empty());
    EXPECT_FALSE(mob->isDie);
}

TEST_F(MeteorTest, TheStrikeHitsWhatIsUnderTheMeteorAtTheImpact) {
    Stats().SkillCountUps()[kMeteor] = -1;  // one meteor
    Mob* leaving = SpawnMob({2, 0, 2});
    Mob* arriving = SpawnMob({7, 0, 0});  // off the screen: never the target
    MakeLauncher<SinglePlaySkillMeteor>(kMeteor);
    Frames(10);
    ASSERT_EQ(InPlay(SinglePlaySkillMeteor::kMeteorKey).size(), 1u);
    const float leavingHp = leaving->CurHp();
    const float arrivingHp = arriving->CurHp();
    leaving->transform().SetPosition({-3, 0, -3});
    arriving->transform().SetPosition({2, 0, 2});
    Frames(60);
    EXPECT_FLOAT_EQ(leaving->CurHp(), leavingHp);
    EXPECT_LT(arriving->CurHp(), arrivingHp);
    EXPECT_TRUE(InPlay(SinglePlaySkillMeteor::kMeteorKey).empty());
}

TEST_F(MeteorTest, WithoutATargetOnScreenTheMeteorWaitsForOne) {
    MakeLauncher<SinglePlaySkillMeteor>(kMeteor);
    Frames(20);
    EXPECT_TRUE(InPlay(SinglePlaySkillMeteor::kMeteorKey).empty());
    SpawnMob({1, 0, 1});
    Frame();
    EXPECT_EQ(InPlay(SinglePlaySkillMeteor::kMeteorKey).size(), 1u);
}

}  // namespace
}  // namespace tqv::test
