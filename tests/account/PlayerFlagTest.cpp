/*
 * Checks how player flags are matched to tutorials and how a new record for a held id is stored,
 * using flags put straight into the component.
 */
#include <gtest/gtest.h>

#include "AccountFixture.h"

namespace tqv::test {
namespace {

using PlayerFlagTest = AccountFixture;

// Filled by position: id, player id, type, value.
PlayerFlagDataRecord Flag(std::int64_t id, PlayerFlagType type, std::string value) {
    return {id, 77, type, std::move(value)};
}

TEST_F(PlayerFlagTest, TutorialsAreFinishedOnlyByTutorialFlagsOfTheExactName) {
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    flags.AddOrUpdate(
        {{Flag(1, PlayerFlagType::Tutorial, "InGame"), Flag(2, PlayerFlagType::ContentUnlock, "Evolve"),
          Flag(3, PlayerFlagType::Tutorial, "buddy")}});

    // Flag 1 has both the right type and the exact name; flag 2 fails on type, flag 3 on case, and
    // Shop has no flag.
    EXPECT_TRUE(flags.CheckTutorial(TutorialType::InGame));
    EXPECT_FALSE(flags.CheckTutorial(TutorialType::Evolve)) << "an unlocked content is no finished tutorial";
    EXPECT_FALSE(flags.CheckTutorial(TutorialType::Buddy)) << "names match case-sensitively";
    EXPECT_FALSE(flags.CheckTutorial(TutorialType::Shop));
}

TEST_F(PlayerFlagTest, ARecordOfAHeldIdSwapsIntoTheFlagAlreadyHeld) {
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    flags.AddOrUpdate(
        {{Flag(1, PlayerFlagType::ContentUnlock, "Shop"), Flag(2, PlayerFlagType::Tutorial, "Gear")}});
    // Comparing this pointer after the update shows that the object itself survives, so code
    // holding a flag sees its new value.
    const PlayerFlag* kept = flags.Values().front();

    flags.AddOrUpdate(Flag(1, PlayerFlagType::ContentUnlock, "Patrol"));

    ASSERT_EQ(flags.Values().size(), 2u);
    EXPECT_EQ(flags.Values().front(), kept);
    EXPECT_EQ(kept->Value(), "Patrol");
}

}  // namespace
}  // namespace tqv::test
