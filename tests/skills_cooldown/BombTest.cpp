// The bomb rings on the shipped tables and templates: the ring's landing points and throw times,
// the arc and the fuse, the blast, the robot bomb's walk, and the bombs left alone by a clear.
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "CooldownFixture.h"
#include "battle/BattleLayers.h"
#include "battle/SinglePlayGoldBox.h"
#include "platform/Physics.h"
#include "skills/player/cooldown/SinglePlayBomb.h"
#include "skills/player/cooldown/SinglePlayRobotBomb.h"
#include "skills/player/cooldown/SinglePlaySkillBomb.h"
#include "skills/player/cooldown/SinglePlaySkillRobotBomb.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kBomb = 3;  // level 3: Count 4, Range 3, Duration (fuse) 1
constexpr int kRobotBomb = 42;

class BombTest : public CooldownFixture {
protected:
    // The bombs in play: taken from the pool and not yet back.
    template <typename T>
    static std::vector<T*> Active(const char* key) {
        std::vector<T*> found;
        for (platform::Transform* child : ObjectPoolManager::Instance().transform().Children())
            if (child->gameObject().Name() == key && child->gameObject().ActiveSelf())
                found.push_back(child->gameObject().GetComponent<T>());
        return found;
    }
    static std::tuple<int, int, int> Rounded(const Vector3& v) {
        return {static_cast<int>(std::lround(v.x * 100)), static_cast<int>(std::lround(v.y * 100)),
                static_cast<int>(std::lround(v.z * 100))};
    }
};

TEST_F(BombTest, RingLandsOnACircleAroundWhereItStartedThrownATenthOfASecondApart) {
    MakeLauncher<SinglePlaySkillBomb>(kBomb, 3);
    player_->transform().SetPosition({10, 0, 10});
    SpawnMob({0, 0, -40});
    std::vector<std::size_t> thrown;
    for (int frame = 0; frame < 25; ++frame) {
        Frame();
        player_->transform().Translate({0.1f, 0, 0});  // the ring keeps the point it started at
        thrown.push_back(Active<SinglePlayBomb>("SinglePlayBomb").size());
    }
    EXPECT_EQ(thrown[0], 1u);
    EXPECT_EQ(thrown[6], 2u);
    EXPECT_EQ(thrown[12], 3u);
    EXPECT_EQ(thrown[18], 4u);

    Frames(30);  // all landed, none blown yet
    std::set<std::tuple<int, int, int>> landed;
    for (SinglePlayBomb* bomb : Active<SinglePlayBomb>("SinglePlayBomb"))
        landed.insert(Rounded(bomb->transform().Position()));
    const std::set<std::tuple<int, int, int>> ring = {Rounded({10, 0.5f, 7}), Rounded({7, 0.5f, 10}),
                                                      Rounded({10, 0.5f, 13}), Rounded({13, 0.5f, 10})};
    EXPECT_EQ(landed, ring);
}

TEST_F(BombTest, BombArcsHighLandsAtHalfItsFuseAndBlowsUpOnceTheFuseIsOver) {
    auto* skill = MakeLauncher<SinglePlaySkillBomb>(kBomb, 3);
    skill->bombDelay = 0;  // the whole ring in one frame
    SpawnMob({0, 0, -40});
    Frame();
    std::vector<SinglePlayBomb*> bombs = Active<SinglePlayBomb>("SinglePlayBomb");
    ASSERT_EQ(bombs.size(), 4u);
    SinglePlayBomb* bomb = bombs[0];
    const Vector3 start = bomb->centerPos + bomb->startPos;
    const Vector3 end = bomb->centerPos + bomb->endPos;
    Frames(15);  // half the flight, a quarter of the fuse; a bomb steps from the frame after its throw
    EXPECT_NEAR(bomb->transform().Position().y - 0.5f, 0.49f * Vector3::Distance(start, end), 0.05f);
    Frames(16);
    EXPECT_EQ(Rounded(bomb->transform().Position()), Rounded(end));
    Frames(27);
    EXPECT_TRUE(bomb->gameObject().ActiveSelf());
    Frames(5);
    EXPECT_FALSE(bomb->gameObject().ActiveSelf());
}

TEST_F(BombTest, BlastHitsEveryMobInItsSphereBreaksGoldBoxesAndOutlivesAClear) {
    auto* skill = MakeLauncher<SinglePlaySkillBomb>(kBomb, 3);
    skill->bombDelay = 0;
    std::vector<Mob*> inside;
    for (int i = 0; i < 10; ++i)
        inside.push_back(SpawnMob({-0.5f + 0.1f * i, 0, -3}));
    Mob* outside = SpawnMob({0, 0, -6});
    GameObject* boxObject = GameObject::Create("Cube");
    boxObject->SetTag("Cube");
    boxObject->SetLayer(BattleLayer::GoldBox);
    boxObject->transform().SetPosition({0.3f, 0, -3.2f});
    boxObject->AddComponent<SinglePlayGoldBox>()->playManager = manager_;
    boxObject->AddComponent<platform::SphereCollider>()->radius = 0.5f;

    Frame();
    skill->ClearProc();  // the bombs run on by themselves
    Frames(70);
    for (Mob* mob : inside)
        EXPECT_LT(mob->CurHp(), mob->GetHealth());
    EXPECT_FLOAT_EQ(outside->CurHp(), outside->GetHealth());
    EXPECT_FALSE(boxObject->ActiveSelf());
    EXPECT_TRUE(Active<SinglePlayBomb>("SinglePlayBomb").empty());
}

TEST_F(BombTest, NoBombWithoutAnyTargetAndTheRingFollowsAsSoonAsOneAppears) {
    MakeLauncher<SinglePlaySkillBomb>(kBomb, 3);
    Frames(10);
    EXPECT_TRUE(Active<SinglePlayBomb>("SinglePlayBomb").empty());
    SpawnMob({0, 0, -40});
    Frame();
    EXPECT_EQ(Active<SinglePlayBomb>("SinglePlayBomb").size(), 1u);
}

TEST_F(BombTest, LandedRobotBombWalksToItsTargetFacingItsWayAndStopsWhenTheTargetIsGone) {
    auto* skill = MakeLauncher<SinglePlaySkillRobotBomb>(kRobotBomb);
    skill->RobotBombDelay = 0;
    Mob* target = SpawnMob({-20, 0, 0});  // the only target: every bomb walks to it
    Frame();
    std::vector<SinglePlayRobotBomb*> bombs = Active<SinglePlayRobotBomb>("SinglePlayRobotBomb");
    ASSERT_EQ(bombs.size(), 6u);
    SinglePlayRobotBomb* bomb = bombs[0];
    Frames(65);  // landed after half the 2 s fuse
    const float x = bomb->transform().Position().x;
    Frame();
    EXPECT_NEAR(bomb->transform().Position().x - x, -2 * kFrame, 1e-3f);
    EXPECT_GT(bomb->transform().LocalScale().x, 0);  // towards smaller x: positive x scale

    target->gameObject().SetActive(false);
    Frame();
    const Vector3 stopped = bomb->transform().Position();
    Frames(5);
    EXPECT_EQ(bomb->transform().Position(), stopped);
}

}  // namespace
}  // namespace tqv::test
