// The three hammers on the shipped tables and templates: piercing hits, the screen-edge bounce,
// the splits of the splitting hammer and the end of their lives through the destroy animation.
#include <set>
#include <vector>

#include "CooldownFixture.h"
#include "platform/EngineLog.h"
#include "platform/Physics.h"
#include "skills/player/cooldown/SinglePlayHammer.h"
#include "skills/player/cooldown/SinglePlaySkillHammer.h"
#include "skills/player/cooldown/SinglePlaySkillThrowingRockHammer.h"
#include "skills/player/cooldown/SinglePlaySkillThrowingStoneHammer.h"
#include "skills/player/cooldown/SinglePlayThrowingRockHammer.h"
#include "skills/player/cooldown/SinglePlayThrowingStoneHammer.h"

namespace tqv::test {
namespace {

using platform::Vector3;

// Throws hammers from launchers on the test field and reads back direction, position, live count
// and damage. Mob contacts are fed by hand through OnTriggerEnter, while flight, wall bounces and
// endings come from Proc or from whole frames. The launcher's live list is what the split and
// clear tests watch: copies wait outside it until the next step, so a frame has to pass before
// they are counted.
constexpr int kHammer = 4;
constexpr int kStoneHammer = 5;
constexpr int kRockHammer = 43;  // Duration 2.5

class HammerTest : public CooldownFixture {
protected:
    void SetUp() override {
        CooldownFixture::SetUp();
        canvas_ = platform::GameObject::Create("effectCanvas");
        manager_->effectCanvas = &canvas_->transform();
    }

    // Takes the canvas's children as the hit effects, which holds only while nothing else is
    // parented to it.
    std::size_t HitEffects() const { return canvas_->transform().Children().size(); }
    static platform::Collider& VolumeOf(Mob& mob) {
        return *mob.gameObject().GetComponent<platform::Collider>();
    }

    platform::GameObject* canvas_ = nullptr;
};

TEST_F(HammerTest, HammerPiercesEveryMobItEntersAndEndsOnlyWithItsFlightTime) {
    auto* launcher = MakeLauncher<SinglePlaySkillHammer>(kHammer);
    player_->prevMoveDir = {0, 0, 1};
    auto* hammer = launcher->Fire<SinglePlayHammer>(Vector3{0, 0.125f, 5});
    EXPECT_EQ(hammer->transform().Position(), (Vector3{0, 0.125f, 0}));  // straight along z: no side step
    // The mobs stand far behind the throw, so their hits come only from the direct calls below.
    std::vector<Mob*> mobs = {SpawnMob({0, 0, -40}), SpawnMob({1, 0, -40}), SpawnMob({2, 0, -40})};
    float before = 0;
    for (Mob* mob : mobs) {
        hammer->OnTriggerEnter(VolumeOf(*mob));
        // The total must rise with each mob in turn: a hit neither uses the hammer up nor lowers
        // the next one to nothing.
        EXPECT_GT(Dealt(kHammer), before);
        before = Dealt(kHammer);
    }
    EXPECT_EQ(HitEffects(), 3u);
    EXPECT_FALSE(hammer->IsDestroyed());

    // Duration 1.5: the destroy animation starts, and its end hands the hammer back.
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return launcher->LiveCount() == 0; }, 200, kFrame));
    // The object can still be read after its end because it is switched off and kept by the pool,
    // not deleted.
    EXPECT_FALSE(hammer->gameObject().ActiveSelf());
}

TEST_F(HammerTest, StoneHammerReachingTheRightMarginTurnsBackOnTheMarginAtHalfHeight) {
    // World x at 95% of the view's width, at mid height and 10 units from the camera. Computing it
    // keeps the test independent of the camera's set-up.
    const float margin = MakeTopCamera()->ViewportToWorldPoint({0.95f, 0.5f, 10}).x;
    auto* launcher = MakeLauncher<SinglePlaySkillThrowingStoneHammer>(kStoneHammer);
    auto* hammer = launcher->Fire<SinglePlayThrowingStoneHammer>(Vector3{1, 0, 0});
    // Already 0.2 past the margin, so a single step has to turn it.
    hammer->transform().SetPosition({margin + 0.2f, 0.5f, 1});
    hammer->Proc();
    EXPECT_FLOAT_EQ(hammer->dir.x, -1);
    EXPECT_FLOAT_EQ(hammer->dir.z, 0);
    const Vector3 at = hammer->transform().Position();
    // The hammer is put back on the margin before it moves 10 * kFrame to the left. Without that
    // reset it would end 0.2 further right.
    EXPECT_NEAR(at.x, margin - 10 * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    EXPECT_NEAR(at.z, 1, 1e-4f);
}

TEST_F(HammerTest, ThrowingHammerBouncesOffAMobItHitsUnlessItsCentreIsInside) {
    auto* launcher = MakeLauncher<SinglePlaySkillThrowingStoneHammer>(kStoneHammer);
    Mob* mob = SpawnMob({0, 0, -40});
    struct Case {
        const char* name;
        Vector3 hammerAt;
        Vector3 dirAfter;
    };
    // Both hammers fly toward +x. At x = -2 the line from the mob's centre to the hammer points
    // along -x, so the direction mirrors to (-1, 0, 0). On the centre itself that line has no
    // length and gives no way to turn, so the direction stays.
    const Case cases[] = {
        {"from the left", {-2, 0, -40}, {-1, 0, 0}},
        {"inside", {0, 0, -40}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hammer for each case, so a turn from the case before cannot carry over.
        auto* hammer = launcher->Fire<SinglePlayThrowingStoneHammer>(Vector3{1, 0, 0});
        hammer->transform().SetPosition(c.hammerAt);
        hammer->OnTriggerEnter(VolumeOf(*mob));
        EXPECT_NEAR(hammer->dir.x, c.dirAfter.x, 1e-4f);
        EXPECT_NEAR(hammer->dir.z, c.dirAfter.z, 1e-4f);
    }
}

TEST_F(HammerTest, RockHammerHittingAWallSplitsTwoCopiesAtFortyFiveDegreesFromTheSamePoint) {
    const float margin = MakeTopCamera()->ViewportToWorldPoint({0.95f, 0.5f, 10}).x;
    auto* launcher = MakeLauncher<SinglePlaySkillThrowingRockHammer>(kRockHammer);
    auto* hammer = launcher->Fire<SinglePlayThrowingRockHammer>(Vector3{margin + 0.2f, 0.5f, 0},
                                                                Vector3{1, 0, 0}, 2, 0.0f);
    Frame();
    // The thrown hammer and its two copies. The assertion also guards the indexes 1 and 2 read
    // below.
    ASSERT_EQ(launcher->LiveCount(), 3u);
    EXPECT_FLOAT_EQ(hammer->dir.x, -1);
    std::set<std::pair<int, int>> copies;
    for (std::size_t i = 1; i < 3; ++i) {
        // Copies are added behind the thrown hammer, which keeps index 0.
        auto* copy = static_cast<SinglePlayThrowingRockHammer*>(launcher->Live()[i].Get());
        EXPECT_EQ(copy->copyCount, 1);
        // The copies take the parent's place after its own step and have not moved yet: a step of
        // the same length at 45 degrees would cover only about 7.07 * kFrame in x.
        EXPECT_NEAR(copy->transform().Position().x, margin - 10 * kFrame, 1e-3f);
        // Whole thousandths absorb float noise, and the set makes the order of the copies
        // irrelevant. The parent now flies along (-1, 0), so 45 degrees to either side gives
        // (-0.707, 0.707) and (-0.707, -0.707).
        copies.insert({static_cast<int>(std::round(copy->dir.x * 1000)),
                       static_cast<int>(std::round(copy->dir.z * 1000))});
    }
    EXPECT_EQ(copies, (std::set<std::pair<int, int>>{{-707, 707}, {-707, -707}}));
}

// Copies made on a contact join the live list after the next walk, one frame behind their parent.
TEST_F(HammerTest, OneThrowSplitsIntoAtMostNineHammersThatAllEndWithTheThrownOne) {
    auto* launcher = MakeLauncher<SinglePlaySkillThrowingRockHammer>(kRockHammer);
    Mob* mob = SpawnMob({0, 0, -40});  // far from the hammers: its contacts come from the test
    launcher->Fire<SinglePlayThrowingRockHammer>(Vector3{0, 0.5f, 0}, Vector3{1, 0, 0}, 2, 0.0f);
    // Two generations suffice for the full number, 1 to 3 to 9, as the copy count falls from 2 to
    // 0. The further rounds show that the growth stops there.
    for (int round = 0; round < 5; ++round) {
        for (const auto& live : launcher->Live())
            if (auto* hammer = static_cast<SinglePlayThrowingRockHammer*>(live.Get()))
                hammer->OnTriggerEnter(VolumeOf(*mob));
        Frame();
    }
    EXPECT_EQ(launcher->LiveCount(), 9u);

    std::vector<int> endFrames;
    for (int frame = 0; frame < 200 && launcher->LiveCount() > 0; ++frame) {
        const std::size_t before = launcher->LiveCount();
        Frame();
        // Adds the frame once for each hammer that ended in it, so two endings in frame 80 store
        // 80 twice and nine hammers give nine entries.
        endFrames.insert(endFrames.end(), before - launcher->LiveCount(), frame);
    }
    ASSERT_EQ(endFrames.size(), 9u);
    // Copies end with the thrown hammer instead of starting a full flight of their own. The two
    // frames allow for the delay with which each generation joins.
    EXPECT_LE(endFrames.back() - endFrames.front(), 2);
}

TEST_F(HammerTest, ClearReturnsEveryHammerOnceAlsoEndingOnesAndCopiesNotYetLive) {
    auto* launcher = MakeLauncher<SinglePlaySkillThrowingRockHammer>(kRockHammer);
    Mob* mob = SpawnMob({0, 0, -40});
    auto* first =
        launcher->Fire<SinglePlayThrowingRockHammer>(Vector3{0, 0.5f, 0}, Vector3{1, 0, 0}, 2, 0.0f);
    auto* second =
        launcher->Fire<SinglePlayThrowingRockHammer>(Vector3{0, 0.5f, 0}, Vector3{0, 0, 1}, 2, 0.0f);
    // One hammer is now ending but still held by the launcher, the other is in flight.
    first->StartDestroy();
    second->OnTriggerEnter(VolumeOf(*mob));  // two copies waiting for the next step

    platform::LogCapture log;
    launcher->ClearProc();
    EXPECT_EQ(launcher->LiveCount(), 0u);
    EXPECT_FALSE(log.Contains("already pooled"));
    // A hammer returned twice could be handed out twice, and the set would then hold fewer than
    // five objects.
    std::set<platform::GameObject*> taken;
    for (int i = 0; i < 5; ++i)
        taken.insert(
            ObjectPoolManager::Instance().Get("IngameRes", SinglePlaySkillThrowingRockHammer::kHammerKey));
    EXPECT_EQ(taken.size(), 5u);
}

}  // namespace
}  // namespace tqv::test
