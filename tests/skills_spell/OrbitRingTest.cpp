// The fire storm and the tornado on the shipped tables and templates: the ring's layout, its orbit
// around the moving character, the fire storm's added rings and the tornado's lifetime and reset.
#include <cmath>
#include <vector>

#include "SpellFixture.h"
#include "skills/player/cooldown/SinglePlaySkillFireStorm.h"
#include "skills/player/cooldown/SinglePlaySkillTornado.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kFireStorm = 11;  // Count 2, Range 1.8 at level 1; Count 3 at level 3
constexpr int kTornado = 12;    // Count 2, Range 2.2, speed 1, duration 3, cooldown 5 at level 1

class OrbitRingTest : public SpellFixture {
protected:
    static std::vector<Vector3> Offsets(const std::vector<GameObject*>& objects, const Vector3& centre) {
        std::vector<Vector3> offsets;
        for (GameObject* object : objects)
            offsets.push_back(object->transform().Position() - centre);
        return offsets;
    }
    static Vector3 Turned(float degrees, const Vector3& v) {
        return platform::Quaternion::AngleAxis(degrees, Vector3::Up()) * v;
    }
};

TEST_F(OrbitRingTest, FireBallsOrbitHalfATurnASecondAroundTheMovingCharacter) {
    MakeLauncher<SinglePlaySkillFireStorm>(kFireStorm);
    Frame();
    const auto balls = InPlay(SinglePlaySkillFireStorm::kBallKey);
    ASSERT_EQ(balls.size(), 2u);
    const std::vector<Vector3> start = Offsets(balls, {});
    EXPECT_NEAR(Vector3::Distance(start[0], start[1]), 3.6f, 1e-3f);

    player_->transform().SetPosition({2, 0, 1});
    Frames(60);  // a second of orbit
    const std::vector<Vector3> after = Offsets(balls, {2, 0, 1});
    for (std::size_t i = 0; i < 2; ++i) {
        const Vector3 expected = Turned(180, start[i]);
        EXPECT_NEAR(after[i].x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(after[i].z, expected.z, 1e-3f) << i;
    }
}

TEST_F(OrbitRingTest, GreaterCountAddsAWholeRingBesideTheOldOne) {
    auto* launcher = MakeLauncher<SinglePlaySkillFireStorm>(kFireStorm);
    Frame();
    Stats().SkillCountUps()[kFireStorm] = 1;
    Frame();
    EXPECT_EQ(launcher->LiveCount(), 5u);
    EXPECT_EQ(InPlay(SinglePlaySkillFireStorm::kBallKey).size(), 5u);
    Frames(10);
    EXPECT_EQ(launcher->LiveCount(), 5u);
}

TEST_F(OrbitRingTest, TornadoRingLastsItsDurationThenWaitsForTheCooldown) {
    MakeLauncher<SinglePlaySkillTornado>(kTornado);
    const struct {
        int frames;
        std::size_t tornadoes;
    } timeline[] = {
        {1, 4},    // a new skill: the reset's ring and the first firing's, at the same angles
        {170, 4},  // 2.85 s
        {20, 0},   // 3.2 s: gone
        {100, 0},  // 4.9 s
        {12, 2},   // 5.1 s: the cooldown's next ring
    };
    for (const auto& point : timeline) {
        Frames(point.frames);
        EXPECT_EQ(InPlay(SinglePlaySkillTornado::kTornadoKey).size(), point.tornadoes) << point.frames;
    }
}

TEST_F(OrbitRingTest, TornadoLevelupReplacesTheRingForTheRestOfItsCycle) {
    auto* launcher = MakeLauncher<SinglePlaySkillTornado>(kTornado);
    Frames(60);
    launcher->Levelup(1);  // Range 2.3, duration 3.25
    const auto ring = InPlay(SinglePlaySkillTornado::kTornadoKey);
    ASSERT_EQ(ring.size(), 2u);
    for (const Vector3& offset : Offsets(ring, player_->transform().Position()))
        EXPECT_NEAR(std::hypot(offset.x, offset.z), 2.3f, 1e-3f);
    Frames(120);  // 3 s into the cycle
    EXPECT_EQ(InPlay(SinglePlaySkillTornado::kTornadoKey).size(), 2u);
    Frames(24);  // 3.4 s
    EXPECT_TRUE(InPlay(SinglePlaySkillTornado::kTornadoKey).empty());
}

}  // namespace
}  // namespace tqv::test
