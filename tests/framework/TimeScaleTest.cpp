/*
 * Tests the layered time scale, where each numbered layer keeps a stack of factors and the engine
 * runs at the product of the top ones. A table of push and pop sequences covers the arithmetic.
 * The later cases send the app-visibility callback through the same state, to check that hiding
 * and showing the app doesn't disturb a pause or a speed-up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ServiceStateFixture.h"
#include "framework/SocialSdkManager.h"
#include "framework/TimeScale.h"
#include "platform/Time.h"

namespace tqv::test {
namespace {

using TimeScaleTest = ServiceStateFixture;

TEST_F(TimeScaleTest, EngineScaleIsTheProductOfEachLayersNewestFactor) {
    struct Case {
        const char* name;
        std::function<void()> steps;
        float expected;
    };
    const Case cases[] = {
        {"pause on one layer, slow on another",
         [] {
             TimeScale::Push(1, 0);
             // Layers multiply, so 0 * 0.5 = 0 and a pause on one layer stops the game whatever
             // the others hold.
             TimeScale::Push(2, 0.5f);
         },
         0},
        {"popping the pause leaves the slow layer",
         [] {
             TimeScale::Push(1, 0);
             TimeScale::Push(2, 0.5f);
             TimeScale::Pop(1);
         },
         0.5f},
        {"only the newer push of a layer counts",
         [] {
             TimeScale::Push(1, 1.5f);
             // Within a layer the newer factor replaces the older: the result is 0.5, not 1.5 *
             // 0.5 = 0.75.
             TimeScale::Push(1, 0.5f);
         },
         0.5f},
        {"popping the newer push restores the older",
         [] {
             TimeScale::Push(1, 1.5f);
             TimeScale::Push(1, 0.5f);
             TimeScale::Pop(1);
         },
         1.5f},
        {"pop of an empty layer changes nothing",
         [] {
             TimeScale::Push(1, 2);
             // Neither layer 2 nor layer 7 was pushed here, so both pops must leave the 2 of layer
             // 1 alone.
             TimeScale::Pop(2);
             TimeScale::Pop(7);
         },
         2},
        {"pop past the bottom changes nothing",
         [] {
             TimeScale::Push(1, 2);
             TimeScale::Pop(1);
             TimeScale::Pop(1);
         },
         1},
        {"reset gives 1",
         [] {
             TimeScale::Push(1, 0);
             TimeScale::Push(3, 4);
             TimeScale::Reset();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale is static state shared by all cases, so each has to begin from an empty set of
        // layers.
        TimeScale::Reset();
        c.steps();
        // Compares both the computed scale and the one set in the engine, since a change must
        // reach the engine too.
        EXPECT_FLOAT_EQ(TimeScale::CurrentScale(), c.expected);
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), c.expected);
    }
}

TEST_F(TimeScaleTest, ShowingTheAppAgainKeepsAPausedRunPaused) {
    TimeScale::Push(1, 0);  // the run is paused
    SocialSdkManager::OnHideApp(false);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0);
    SocialSdkManager::OnHideApp(true);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0);

    // With the pause gone, the same pair of calls must end at 1, so hiding the app leaves no
    // factor behind.
    TimeScale::Pop(1);
    SocialSdkManager::OnHideApp(false);
    SocialSdkManager::OnHideApp(true);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
}

TEST_F(TimeScaleTest, ShowingTheAppAgainRestoresFever) {
    TimeScale::Push(1, 1.5f);
    SocialSdkManager::OnHideApp(false);
    SocialSdkManager::OnHideApp(true);
    // The pushed 1.5 has to come back; returning to a fixed 1 would end the speed-up early.
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.5f);
}

}  // namespace
}  // namespace tqv::test
