// The zigzag and spiral fire rays on the shipped tables and templates: where the rays start, the
// corners the zigzag passes, the pairs of a delayed firing and the spiral's ring.
#include <algorithm>
#include <cmath>
#include <vector>

#include "SpellFixture.h"
#include "skills/player/cooldown/SinglePlaySkillFireRay.h"
#include "skills/player/cooldown/SinglePlaySkillFireRays.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kFireRay = 15;   // Count 2, Range 5, speed 8 at level 1
constexpr int kFireRays = 47;  // Count 8, Range 5

class FireRayTest : public SpellFixture {
protected:
    // The closest the path came to the point on the field.
    static float Closest(const std::vector<Vector3>& path, const Vector3& point) {
        // The large start value makes an empty path fail the distance check instead of passing it.
        // Height is ignored; only x and z count.
        float best = 1e9f;
        for (const Vector3& at : path)
            best = std::min(best, std::hypot(at.x - point.x, at.z - point.z));
        return best;
    }
};

TEST_F(FireRayTest, ZigzagRaysRunTheDiagonalsOfTheirBand) {
    Stats().SkillRangeUps()[kFireRay] = -3;  // Range 2
    auto* launcher = MakeLauncher<SinglePlaySkillFireRay>(kFireRay);
    launcher->MakeSkill();
    const auto rays = InPlay(SinglePlaySkillFireRay::kRayKey);
    ASSERT_EQ(rays.size(), 2u);
    // With Range 2 the band runs from x = -1 to 1, and each leg covers 2 in x and 2 in z, hence
    // the diagonals. The first ray climbs from z = -2 and the second comes down from z = 2,
    // starting on the opposite edge.
    const struct {
        Vector3 start;
        std::vector<Vector3> corners;
    } cases[] = {{{-1, 0, -2}, {{1, 0, 0}, {-1, 0, 2}, {1, 0, 4}}}, {{1, 0, 2}, {{-1, 0, 0}, {1, 0, -2}}}};
    std::vector<std::vector<Vector3>> paths(2);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rays[i]->transform().Position(), cases[i].start);
        paths[i].push_back(rays[i]->transform().Position());
    }
    while (!InPlay(SinglePlaySkillFireRay::kRayKey).empty()) {
        Frame();
        // A ray that has gone back to the pool is inactive, and its position no longer belongs to
        // the path. The two rays may end on different frames.
        for (std::size_t i = 0; i < 2; ++i)
            if (rays[i]->ActiveSelf())
                paths[i].push_back(rays[i]->transform().Position());
    }
    // At speed 8 a ray covers about 0.13 in a frame of 1/60 s, so a ray that really turns at a
    // corner is sampled within 0.15 of it.
    for (std::size_t i = 0; i < 2; ++i)
        for (const Vector3& corner : cases[i].corners)
            EXPECT_LT(Closest(paths[i], corner), 0.15f) << i << ": " << corner.x << ", " << corner.z;
}

TEST_F(FireRayTest, DelayedZigzagRaysComeInPairsAndALoneLastRay) {
    Stats().SkillCountUps()[kFireRay] = 3;  // Count 5
    auto* launcher = MakeLauncher<SinglePlaySkillFireRay>(kFireRay);
    launcher->delay = 0.3f;
    std::vector<std::size_t> made;
    // Only changes of the number in play are recorded, so the list reads as the running total
    // after each pair. Forty frames are about 0.67 s, long enough for the two waits of 0.3 s that
    // five rays need.
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        const std::size_t now = InPlay(SinglePlaySkillFireRay::kRayKey).size();
        if (made.empty() || now != made.back())
            made.push_back(now);
    }
    EXPECT_EQ(made, (std::vector<std::size_t>{2, 4, 5}));
}

TEST_F(FireRayTest, SpiralRaysStartOnARingAtRange) {
    Stats().SkillCountUps()[kFireRays] = -4;  // Count 4
    Stats().SkillRangeUps()[kFireRays] = -2;  // Range 3
    // A place away from the origin shows that the ring is centred on the character. The move has
    // to come before the firing.
    player_->transform().SetPosition({1, 0, -1});
    auto* launcher = MakeLauncher<SinglePlaySkillFireRays>(kFireRays);
    launcher->MakeSkill();
    const auto rays = InPlay(SinglePlaySkillFireRays::kRayKey);
    ASSERT_EQ(rays.size(), 4u);
    // Four rays stand 90 degrees apart, beginning straight ahead in z: k = 0 expects (0, 0, 3) and
    // k = 1 expects (3, 0, 0). This also fixes the order in which the rays are made.
    for (std::size_t k = 0; k < rays.size(); ++k) {
        const Vector3 expected =
            platform::Quaternion::AngleAxis(90.0f * static_cast<float>(k), Vector3::Up()) * Vector3{0, 0, 3};
        const Vector3 offset = rays[k]->transform().Position() - Vector3{1, 0, -1};
        EXPECT_NEAR(offset.x, expected.x, 1e-4f) << k;
        EXPECT_NEAR(offset.z, expected.z, 1e-4f) << k;
    }
}

TEST_F(FireRayTest, SpiralRaysCloseInOnWhereTheCharacterStood) {
    auto* launcher = MakeLauncher<SinglePlaySkillFireRays>(kFireRays);
    launcher->MakeSkill();
    player_->transform().SetPosition({4, 0, 4});  // the centre stays where the character was
    const auto rays = InPlay(SinglePlaySkillFireRays::kRayKey);
    // Without a ray the loop below would check nothing and pass.
    ASSERT_FALSE(rays.empty());
    Frames(30);
    for (GameObject* ray : rays) {
        const Vector3 at = ray->transform().Position();
        // The rays start at distance 5 from the origin, where the character stood at the firing,
        // so after half a second any smaller distance means they have closed in.
        EXPECT_LT(std::hypot(at.x, at.z), 5) << at.x << ", " << at.z;
    }
}

}  // namespace
}  // namespace tqv::test
