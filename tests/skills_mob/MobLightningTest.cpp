// Figures of the lightning and fan kinds: strip slots, quarter sites, the safe square's edges and
// the fireball fan's offsets.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MobSkillFixture.h"
#include "platform/Random.h"
#include "skills/mob/SinglePlayMobSkillFireball.h"
#include "skills/mob/SinglePlayMobSkillThunder.h"
#include "skills/mob/SinglePlayMobSkillThunderLine.h"

namespace tqv::test {
namespace {

using platform::Vector3;

// Checks the numbers behind strips, map-wide strikes and the fireball fan right after Active,
// without running frames. The mob is stunned for far longer than a test lasts and the character
// starts far off, so neither disturbs the figures. Where the count is random the generator is
// seeded, which makes a failure repeatable.
class MobLightningTest : public MobSkillFixture {
protected:
    void SetUp() override {
        MobSkillFixture::SetUp();
        mob_ = SpawnMob({0, 0, -6});
        mob_->Stun(1000);
        player_->SetPosition({40, 0, 40});
    }
    Mob* mob_ = nullptr;
};

TEST_F(MobLightningTest, ThreeVerticalStripsSitInTheEvenSlotsOfTheBounds) {
    auto* line = TakeSkill<SinglePlayMobSkillThunderLine>("SinglePlayMobSkillThunderLine", mob_);
    ASSERT_NE(line, nullptr);
    // Three strips use slots 0, 2 and 4 of five. Neighbouring strips are two slots apart, 11.2, so
    // a slot is 5.6 wide and the middle strip lies on 0.
    const float expected[] = {-11.2f, 0, 11.2f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(line->StripCenter(i, 3).x, expected[i], 1e-4f);
    EXPECT_NEAR(line->StripScale(3).x, 31.25f * 2 / 5, 1e-4f);
}

TEST_F(MobLightningTest, EveryStripActivationMakesThreeToFourteenStrips) {
    auto* line = TakeSkill<SinglePlayMobSkillThunderLine>("SinglePlayMobSkillThunderLine", mob_);
    // Without a delay the strips are all made inside Active, so they can be counted at once.
    line->delay = 0;
    // Well above 14, so the upper limit is really put to the test.
    line->count = 40;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        platform::Random::Engine().Seed(seed);
        line->Active();
        const std::size_t made = line->Hazards().size();
        EXPECT_GE(made, 3u);
        EXPECT_LE(made, 14u);
        line->ClearProc();
    }
}

TEST_F(MobLightningTest, AtOnceMakesEveryMapWideStrikeWithItsOwnSafeSquareEdgesIncluded) {
    auto* thunder = TakeSkill<SinglePlayMobSkillThunder>("SinglePlayMobSkillThunder", mob_);
    thunder->delay = 0;
    thunder->count = 3;
    thunder->Active();
    ASSERT_EQ(thunder->Hazards().size(), 3u);
    for (const SinglePlayMobThunder* strike : thunder->Hazards()) {
        // These are map points: their y is the world's z.
        const platform::Vector2 low = strike->safeStartPos;
        const platform::Vector2 high = strike->safeEndPos;
        EXPECT_GT(high.x, low.x);
        EXPECT_TRUE(strike->InSafeZone({low.x, 0, low.y}));
        EXPECT_TRUE(strike->InSafeZone({high.x, 0, high.y}));
        EXPECT_FALSE(strike->InSafeZone({high.x + 0.01f, 0, high.y}));
    }
}

TEST_F(MobLightningTest, AVolleyFansFromStraightAtTheCharacterOutToFortyFiveDegrees) {
    auto* fireball = TakeSkill<SinglePlayMobSkillFireball>("SinglePlayMobSkillFireball", mob_);
    ASSERT_NE(fireball, nullptr);
    fireball->count = 1;
    player_->SetPosition({0, 0, 4});
    fireball->Active();
    ASSERT_EQ(fireball->Live().size(), 20u);
    // Degrees from the line toward the character (+z), counted toward +x.
    std::vector<float> angles;
    for (const SinglePlayMobFireball* shot : fireball->Live())
        angles.push_back(std::atan2(shot->dir.x, shot->dir.z) * platform::kRad2Deg);
    // The first shot made goes straight at the character. This has to be read before sorting loses
    // the order of firing.
    EXPECT_NEAR(angles.front(), 0, 1e-3f);
    std::ranges::sort(angles);
    // The formula runs from -40.5 at i = 0 through 0 at i = 9 to 45 at i = 19.
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(std::abs(angles[i]), std::abs(-40.5f + 4.5f * static_cast<float>(i)), 1e-3f) << i;
    // Brings back the signs dropped above: 40.5 on one side and 45 on the other are 85.5 apart,
    // while on the same side they would be only 4.5 apart.
    EXPECT_NEAR(std::abs(angles.front() - angles.back()), 85.5f, 1e-3f);
}

}  // namespace
}  // namespace tqv::test
