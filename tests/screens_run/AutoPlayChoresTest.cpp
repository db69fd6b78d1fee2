#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/autoplay/AutoPlayChores.h"

namespace tqv {
namespace {

// Chores step in order, each until it reports Done; a stuck one is given up after its budget and
// the next one still runs; a new visit starts every chore again.
TEST(AutoPlayChoresTest, StepsInOrderGivesUpAStuckChoreAndStartsOverEachVisit) {
    std::vector<std::string> steps;
    int begins = 0;
    int secondLeft = 0;
    AutoPlayChores::Add({20, "test-stuck", [] {},
                         [&] {
                             steps.push_back("stuck");
                             return ChoreStatus::Working;
                         }});
    AutoPlayChores::Add({10, "test-two-frames",
                         [&] {
                             ++begins;
                             secondLeft = 2;
                         },
                         [&] {
                             steps.push_back("two");
                             return --secondLeft > 0 ? ChoreStatus::Working : ChoreStatus::Done;
                         }});
    AutoPlayChores::Add({30, "test-once", [] {},
                         [&] {
                             steps.push_back("once");
                             return ChoreStatus::Done;
                         }});

    for (int visit = 1; visit <= 2; ++visit) {
        steps.clear();
        AutoPlayChores::BeginVisit();
        int frames = 0;
        while (!AutoPlayChores::Step())
            ASSERT_LT(++frames, 3 * AutoPlayChores::kFrameBudget);
        EXPECT_EQ(begins, visit);
        ASSERT_EQ(steps.size(), 2u + AutoPlayChores::kFrameBudget + 1);
        EXPECT_EQ(steps[0], "two");
        EXPECT_EQ(steps[1], "two");
        EXPECT_EQ(steps[2], "stuck");
        EXPECT_EQ(steps.back(), "once");
    }
}

}  // namespace
}  // namespace tqv
