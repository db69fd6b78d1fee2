// The little witch on the shipped tables and templates: its firing period, the shot interval with
// no shots, following the character, its missiles' flight and the clear that hides it.
#include <cmath>
#include <set>
#include <vector>

#include "SpellFixture.h"
#include "base/LogCapture.h"
#include "skills/player/cooldown/SinglePlaySkillLittleWitch.h"
#include "skills/player/cooldown/SinglePlayWitchMissile.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;
using WitchType = SinglePlaySkillLittleWitch::WitchType;

constexpr int kBlack = 8;  // Count 6, Duration 2, Range 4, speed 8, cooldown 4 at level 1
constexpr float kStep = 0.1f;

class LittleWitchTest : public SpellFixture {
protected:
    // The type is set in the set-up callback, which runs before Init, so the witch already has it
    // when it is initialised. The default id is Black's; other types pass their own.
    Stepped<SinglePlaySkillLittleWitch>* MakeWitch(WitchType type, int skillId = kBlack) {
        return MakeLauncher<SinglePlaySkillLittleWitch>(
            skillId, [type](SinglePlaySkillLittleWitch& witch) { witch.witchType = type; });
    }
    static std::vector<GameObject*> Missiles(WitchType type) {
        return InPlay(SinglePlaySkillLittleWitch::MissileKey(type));
    }
};

TEST_F(LittleWitchTest, ShotsComeAtTheEndOfEachIntervalThatAShotFrameDoesNotCount) {
    Stats().SkillCountUps()[kBlack] = -2;  // Count 4 over Duration 2: one shot every 0.5 s
    MakeWitch(WitchType::Black);
    std::vector<int> shotFrames;
    std::set<GameObject*> before;
    // The 2.5 s cover the whole period and end before the 4 s cooldown can open another. Five
    // frames of 0.1 s fill an interval and the shot frame adds a sixth, so shots are 0.6 s apart.
    // A fourth would fall at 2.4 s, past the Duration of 2, which is why Count 4 gives three
    // shots.
    for (int frame = 0; frame < 25; ++frame) {
        Frame(kStep);
        std::set<GameObject*> now;
        for (GameObject* missile : Missiles(WitchType::Black)) {
            now.insert(missile);
            // A missile is new if it was not in play on the frame before. Comparing with the last
            // frame alone lets a pooled object count again when it is reused for a later shot.
            if (!before.contains(missile))
                shotFrames.push_back(frame);
        }
        before = now;
    }
    // The period opens on the first frame, whose time counts toward it: shots when the period has
    // run 0.6, 1.2 and 1.8 s, three in all.
    EXPECT_EQ(shotFrames, (std::vector<int>{5, 11, 17}));
}

TEST_F(LittleWitchTest, WitchWithoutShotsNeverFires) {
    Stats().SkillCountUps()[kBlack] = -6;
    // The capture must exist before the witch is made, because the message is expected from its
    // set-up.
    base::LogCapture log;
    auto* witch = MakeWitch(WitchType::Black);
    EXPECT_TRUE(log.Contains("never fires"));
    // Five seconds, longer than the cooldown of 4, so a second period would have shown its shots
    // as well.
    Frames(300);
    EXPECT_TRUE(Missiles(WitchType::Black).empty());
    EXPECT_FALSE(std::isnan(witch->ShotInterval()));
}

TEST_F(LittleWitchTest, HazeFiresTwoMissilesAShotAndTheOthersOne) {
    const struct {
        WitchType type;
        int skillId;
        std::size_t missiles;
    } cases[] = {{WitchType::Black, 8, 1}, {WitchType::Purple, 9, 1}, {WitchType::Haze, 45, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* witch = MakeWitch(c.type, c.skillId);
        // Fires directly and without running a frame, so the count is that of a single shot.
        witch->MakeMissile();
        EXPECT_EQ(Missiles(c.type).size(), c.missiles);
        witch->ClearProc();
    }
}

TEST_F(LittleWitchTest, BlackAndPurpleSweepOppositeWaysAndHazeBoth) {
    const struct {
        WitchType type;
        int skillId;
        std::vector<float> sides;  // of the landing points from the witch, relative to Black's
    } cases[] = {{WitchType::Black, 8, {1}}, {WitchType::Purple, 9, {-1}}, {WitchType::Haze, 45, {1, -1}}};
    float blackSide = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Pushes the count far below zero, so the witch stays silent during the wait and the
        // missiles found later come from the direct call alone.
        Stats().SkillCountUps()[c.skillId] = -100;  // no shots of its own
        auto* witch = MakeWitch(c.type, c.skillId);
        Frames(150);  // the sweep has turned about 50 degrees
        witch->MakeMissile();
        const auto missiles = Missiles(c.type);
        ASSERT_EQ(missiles.size(), c.sides.size());
        for (std::size_t i = 0; i < missiles.size(); ++i) {
            // The last of the path's points is where the missile lands; its x relative to the
            // witch tells the side.
            const float side = missiles[i]->GetComponent<SinglePlayWitchMissile>()->Points()[3].x -
                               witch->transform().Position().x;
            // Near the middle of the sweep the sign would mean little, so the landing point must
            // be clearly off to one side first.
            ASSERT_GT(std::fabs(side), 1.5f);
            // Black has to be the first case: the others are measured against its side, which is 0
            // until it is set here. Haze then expects its first missile on Black's side and its
            // second on the other.
            if (c.type == WitchType::Black)
                blackSide = side > 0 ? 1.0f : -1.0f;
            EXPECT_EQ(side > 0 ? 1.0f : -1.0f, c.sides[i] * blackSide) << i;
        }
        witch->ClearProc();
    }
}

TEST_F(LittleWitchTest, MissileFliesRangeOverSpeedAndEndsNearItsEndPoint) {
    auto* witch = MakeWitch(WitchType::Black);
    witch->MakeMissile();
    ASSERT_EQ(Missiles(WitchType::Black).size(), 1u);
    auto* missile = Missiles(WitchType::Black)[0]->GetComponent<SinglePlayWitchMissile>();
    // Range 4 at speed 8 gives half a second.
    EXPECT_FLOAT_EQ(missile->FlightTime(), 0.5f);
    const Vector3 start = witch->transform().Position();
    const Vector3 landing = missile->Points()[3];
    EXPECT_FLOAT_EQ(landing.y, 0.75f);
    EXPECT_NEAR(std::hypot(landing.x - start.x, landing.z - start.z), 4, 0.75f);
    // Sixty frames are a full second, twice the flight time.
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return missile->IsDestroyed(); }, 60, kFrame));
    const Vector3 at = missile->transform().Position();
    EXPECT_NEAR(at.x, landing.x, 1e-4f);
    EXPECT_NEAR(at.z, landing.z, 1e-4f);
}

TEST_F(LittleWitchTest, WitchFollowsOnlyOnceFarEnoughFromItsPlace) {
    const struct {
        float away;
        bool follows;
    } cases[] = {{0.4f, false}, {0.45f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        auto* witch = MakeWitch(WitchType::Black);
        const Vector3 place = witch->transform().Position();
        // Moves the witch off its place rather than moving the character. The distance is then
        // measured from the pushed position, so any step in the one frame that follows counts as
        // following. The two cases pin the threshold between 0.4 and 0.45.
        witch->transform().SetPosition(place + Vector3{c.away, 0, 0});
        Frame();
        const float moved = Vector3::Distance(witch->transform().Position(), place + Vector3{c.away, 0, 0});
        EXPECT_EQ(moved > 0, c.follows);
        witch->ClearProc();
    }
}

TEST_F(LittleWitchTest, ClearReturnsEveryMissileAndHidesTheWitch) {
    auto* witch = MakeWitch(WitchType::Haze, 45);
    Frames(40);
    ASSERT_FALSE(Missiles(WitchType::Haze).empty());
    // One missile ends by itself before the clear, so the clear meets both a finished missile and,
    // possibly, others in flight. The log, captured only from here on, would show if it returned
    // one to the pool a second time.
    Missiles(WitchType::Haze)[0]->GetComponent<SinglePlayWitchMissile>()->Explosion();
    base::LogCapture log;
    witch->ClearProc();
    EXPECT_TRUE(Missiles(WitchType::Haze).empty());
    EXPECT_FALSE(log.Contains("already pooled"));
    EXPECT_FALSE(witch->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace tqv::test
