/*
 * Feeds EnergyRules a stored amount with its moment and a second time, without a server, and
 * checks the amount current at that time and the new state after spending or adding, whose moment
 * fixes when the next point falls.
 */
#include <gtest/gtest.h>

#include "EnergyRules.h"

namespace tqv::server::test {
namespace {

constexpr DateTime kStored = DateTime::FromTicks(638'501'544'000'000'000);

DateTime At(int minutes) {
    return kStored + std::chrono::minutes(minutes);
}

// The client's own counting (energy, cap, period, minutes since the stored moment) is what the
// server must agree with.
TEST(EnergyRules, CurrentEnergyCountsLikeTheClient) {
    // Minutes are divided by the period toward zero: 12 / 5 gives 2 points and -3 / 5 none, while
    // -7 / 5 gives -1 and takes a point.
    const struct {
        const char* name;
        int energy;
        int cap;
        int period;
        int minutes;
        int expected;
    } cases[] = {
        {"two points regained", 10, 30, 5, 12, 12},
        {"stored above the cap stays", 35, 30, 5, 120, 35},
        {"recovery stops at the cap", 29, 30, 5, 120, 30},
        {"stored time in the future", 10, 30, 5, -3, 10},
        {"further in the future", 10, 30, 5, -7, 9},
        {"never below zero", 0, 30, 5, -7, 0},
        {"a period of zero recovers nothing", 10, 30, 0, 600, 10},
    };
    for (const auto& c : cases) {
        const EnergyRules rules(c.period, c.cap);
        EXPECT_EQ(rules.Current({c.energy, kStored}, At(c.minutes)).energy, c.expected) << c.name;
    }
}

TEST(EnergyRules, ChangesKeepThePartOfAPeriodAlreadyPassed) {
    const EnergyRules rules(5, 30);
    const auto spent = rules.Spend({10, kStored}, At(12), 5);
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->energy, 7);
    EXPECT_EQ(spent->updatedAt, At(10));
    // 10 stored and 2 regained make 12, so spending 13 is refused.
    EXPECT_FALSE(rules.Spend({10, kStored}, At(12), 13));

    // From full, recovery starts at the moment energy drops below the cap.
    const auto fromFull = rules.Spend({30, kStored}, At(100), 5);
    EXPECT_EQ(fromFull->energy, 25);
    EXPECT_EQ(fromFull->updatedAt, At(100));

    const EnergyState topped = rules.Add({28, kStored}, At(3), 10);
    EXPECT_EQ(topped.energy, 38);
    // Passing the cap drops the 3 minutes already counted.
    EXPECT_EQ(topped.updatedAt, At(3));
    EXPECT_EQ(rules.Current(topped, At(600)).energy, 38);
}

}  // namespace
}  // namespace tqv::server::test
