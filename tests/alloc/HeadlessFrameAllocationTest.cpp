/*
 * Brings start-up to the loading screen that waits for a download, then checks that steady frames
 * there allocate nothing. It measures twice: first the engine step with the reporter, then the
 * engine step with a whole StartupSession. Both go through AllocationsOverSteadyFrames, which
 * warms up before it counts.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AppOptions.h"
#include "app/HeadlessLoop.h"
#include "app/StartupReporter.h"
#include "app/StartupSession.h"
#include "platform/Text.h"
#include "startup/StartupFixture.h"
#include "support/AllocationCount.h"

namespace tqv::test {
namespace {

// Long enough for the frame-rate label to settle on the fixed frame time.
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 60;

class HeadlessFrameAllocationTest : public StartupFixture {
protected:
    // A frame of the headless loop as the start-up reporter sees it.
    void Frame() {
        platform::Engine::Step(app::HeadlessLoop::kFrameSeconds);
        reporter_.Update();
    }

    // The reporter runs before the condition is tested, so when this returns true the matching
    // line has already had its chance to be printed.
    bool FramesUntil(const std::function<bool()>& condition) {
        return RunUntil([&] {
            reporter_.Update();
            return condition();
        });
    }
    // Matching the prefix and the line end keeps a longer line that merely contains the text from
    // counting.
    bool Printed(const std::string& line) const {
        return out_.str().find(app::StartupReporter::kPrefix + line + "\n") != std::string::npos;
    }

    // Returns the difference between two readings of the counter, so allocations made earlier,
    // including those of the warm-up, do not matter.
    template <typename Frame>
    static std::uint64_t AllocationsOverSteadyFrames(Frame&& frame) {
        for (int i = 0; i < kWarmUpFrames; ++i)
            frame();
        const std::uint64_t before = platform::test::AllocationCount();
        for (int i = 0; i < kMeasuredFrames; ++i)
            frame();
        return platform::test::AllocationCount() - before;
    }

    std::ostringstream out_;
    app::StartupReporter reporter_{out_};
};

TEST_F(HeadlessFrameAllocationTest, TheLoadingScreenWaitingForTheDownloadAllocatesNothing) {
    StartFirstScene();
    ASSERT_TRUE(FramesUntil([] { return Page() && Page()->textInfo->text == "Download : 1.5 KB"; }))
        << out_.str();
    EXPECT_TRUE(Printed("Download : 1.5 KB")) << out_.str();
    EXPECT_EQ(AllocationsOverSteadyFrames([this] { Frame(); }), 0u) << "engine step and start-up reporter";

    // The whole session frame also decides the outcome.
    app::AppOptions options;
    options.headless = true;
    // Constructed outside the measured callable, so the cost of building the session is not
    // counted; its first frames fall into the helper's own warm-up.
    app::StartupSession session(options, false, out_);
    EXPECT_EQ(AllocationsOverSteadyFrames([&session] {
                  platform::Engine::Step(app::HeadlessLoop::kFrameSeconds);
                  session.AfterFrame();
              }),
              0u)
        << "headless session frame";
}

}  // namespace
}  // namespace tqv::test
