// The knife, the excalibur, the stone hammer and the stone spike: where each strike stands, which
// mobs it hurts while it stands, the spikes' rise and fall, and the way back to the pool.
#include "BeatFixture.h"
#include "skills/player/beat/PlacedStrike.h"
#include "skills/player/beat/SinglePlayExcalibur.h"
#include "skills/player/beat/SinglePlayKnife.h"
#include "skills/player/beat/SinglePlaySkillExcalibur.h"
#include "skills/player/beat/SinglePlaySkillKnife.h"
#include "skills/player/beat/SinglePlaySkillStoneHammer.h"
#include "skills/player/beat/SinglePlaySkillStoneSpike.h"
#include "skills/player/beat/SinglePlayStoneHammer.h"
#include "skills/player/beat/SinglePlayStoneSpike.h"

namespace tqv::test {
namespace {

using platform::Vector3;

class PlacedStrikeTest : public BeatFixture {
protected:
    BeatLauncher* MakeStriker(int skillId, int count = 1) {
        switch (skillId) {
            case kKnife:
                return MakeLauncher<SinglePlaySkillKnife>(skillId, count);
            case kExcalibur:
                return MakeLauncher<SinglePlaySkillExcalibur>(skillId, count);
            case kStoneHammer:
                return MakeLauncher<SinglePlaySkillStoneHammer>(skillId, count);
            default:
                return MakeLauncher<SinglePlaySkillStoneSpike>(skillId, count);
        }
    }
};

struct PlaceCase {
    const char* name;
    int skillId;
    float lift;
    float pitch;
};

class StrikePlacementTest : public PlacedStrikeTest, public ::testing::WithParamInterface<PlaceCase> {};

// Each strike of a volley of three stands along the facing of its own moment, at Range.
TEST_P(StrikePlacementTest, StandsAtRangeAlongTheFacingOfItsMoment) {
    const PlaceCase& c = GetParam();
    BeatLauncher* launcher = MakeStriker(c.skillId, 3);
    player_->transform().SetPosition({1, 0, 2});
    const Vector3 facings[] = {{-1, 0, 0}, {0, 0, -1}, {0.6f, 0, 0.8f}};
    const float yaws[] = {0, 270, 180 - 53.130f};
    std::vector<PlacedStrike*> strikes;
    player_->prevMoveDir = facings[0];
    launcher->Active();
    for (int frame = 0; frame < 20 && strikes.size() < 3; ++frame) {
        for (PlacedStrike* strike : Live<PlacedStrike>())
            if (std::find(strikes.begin(), strikes.end(), strike) == strikes.end()) {
                strikes.push_back(strike);
                player_->prevMoveDir = facings[std::min<std::size_t>(strikes.size(), 2)];
            }
        Frame();
    }
    ASSERT_EQ(strikes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector3 expected = Vector3{1, c.lift, 2} + facings[i] * launcher->Range();
        const Vector3 at = strikes[i]->transform().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
        EXPECT_NEAR(PlacedStrike::FacingYaw(facings[i]), yaws[i], 1e-2f);
        EXPECT_LT(platform::Quaternion::Angle(strikes[i]->transform().Rotation(),
                                              platform::Quaternion::Euler({c.pitch, yaws[i], 0})),
                  0.1f);
        EXPECT_EQ(strikes[i]->transform().LocalScale(),
                  (Vector3{launcher->Size(), launcher->Size(), launcher->Size()}));
    }
}

INSTANTIATE_TEST_SUITE_P(Strikes, StrikePlacementTest,
                         ::testing::Values(PlaceCase{"Knife", kKnife, 0.5f, -90},
                                           PlaceCase{"Excalibur", kExcalibur, 0.5f, -90},
                                           PlaceCase{"StoneHammer", kStoneHammer, 0, 0},
                                           PlaceCase{"StoneSpike", kStoneSpike, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class StrikeContactTest : public PlacedStrikeTest, public ::testing::WithParamInterface<int> {};

// A mob that walks in after the strike was placed is hurt; staying inside hurts once, leaving and
// coming back hurts again; a mob beside the strike is never hurt.
TEST_P(StrikeContactTest, HurtsEachMobOncePerContact) {
    BeatLauncher* launcher = MakeStriker(GetParam());
    Mob* walker = SpawnMob({0, 0, 6});
    Mob* bystander = SpawnMob({0, 0, -6});
    launcher->Active();
    Frame();
    ASSERT_EQ(launcher->LiveCount(), 1u);
    const Vector3 strikeAt{launcher->Range(), 0, 0};
    walker->transform().SetPosition(strikeAt);
    Frames(3);
    EXPECT_EQ(Hits(walker, *launcher), 1);
    // Moved only once the hit's knockback has let go of it.
    ASSERT_TRUE(RunUntil([&] { return !walker->IsKnockback(); }, 30));
    walker->transform().SetPosition({0, 0, 6});
    Frames(2);
    walker->transform().SetPosition(strikeAt);
    Frames(2);
    EXPECT_EQ(Hits(walker, *launcher), 2);
    EXPECT_EQ(Hits(bystander, *launcher), 0);
    EXPECT_EQ(launcher->LiveCount(), 1u);  // a hit never ends a strike
}

INSTANTIATE_TEST_SUITE_P(Strikes, StrikeContactTest,
                         ::testing::Values(kKnife, kExcalibur, kStoneHammer, kStoneSpike));

// Five spikes with a standing time of 1 s: they rise one by one from about 0.1 s, fall one by one
// from 1 s and the row is gone after the fifth falls. Fine frames keep the frame rounding small.
TEST_F(PlacedStrikeTest, StoneSpikesRiseAndFallOneByOne) {
    auto* launcher = MakeLauncher<SinglePlaySkillStoneSpike>(kStoneSpike);
    launcher->Active();
    std::vector<SinglePlayStoneSpike*> rows = Live<SinglePlayStoneSpike>();
    ASSERT_EQ(rows.size(), 1u);
    SinglePlayStoneSpike* row = rows[0];
    ASSERT_EQ(row->goEffects.size(), 5u);
    ASSERT_FLOAT_EQ(row->duration, 1.0f);
    auto standing = [&] {
        int up = 0;
        for (const platform::GameObject* spike : row->goEffects)
            up += spike->ActiveSelf() ? 1 : 0;
        return up;
    };
    constexpr float kFine = 1.0f / 240;
    std::vector<int> upByTenth;
    int frames = 0;
    while (launcher->LiveCount() > 0 && frames < 800) {
        Frame(kFine);
        ++frames;
        if (frames % 24 == 0)
            upByTenth.push_back(standing());
    }
    const float seconds = static_cast<float>(frames) * kFine;
    EXPECT_GT(seconds, 1.38f);
    EXPECT_LT(seconds, 1.48f);
    ASSERT_GE(upByTenth.size(), 12u);
    EXPECT_LE(upByTenth[0], 1);   // 0.1 s
    EXPECT_EQ(upByTenth[7], 5);   // 0.8 s: all up
    EXPECT_LT(upByTenth[11], 5);  // 1.2 s: falling
    EXPECT_FALSE(row->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace tqv::test
