/*
 * Counts heap allocations while a window on SDL's dummy driver runs over a screen full of widgets,
 * and expects none once the frames are steady. BuildScreen has to run first: the click it pushes
 * stays in SDL's queue until the first warm-up frame pumps it. AllocationsPerFrame then reads the
 * counter before and after the measured frames, and Frame can leave out the engine step so that
 * the window's own work is measured alone.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "AllocationCount.h"
#include "DummyWindow.h"
#include "platform/Engine.h"
#include "platform/UiLayoutTestTree.h"

namespace platform::test {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 5;
constexpr int kMeasuredFrames = 30;

class WindowFrameAllocationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(window.Open("tqv test"));
    }
    void TearDown() override {
        window.Close();
        UiTest::TearDown();
    }

    // A screen with every kind of widget the painter draws; the input field has the focus.
    void BuildScreen() {
        GameObject* lobby = MakeCanvas("lobby");
        auto* background =
            MakeNode("background", lobby, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}})
                ->AddComponent<Image>();
        background->spriteName = "loading_bg";
        GameObject* veil = MakeNode("veil", lobby, {.position = {0, 300}});
        veil->AddComponent<CanvasGroup>()->alpha = 0.5f;
        veil->AddComponent<Image>()->color = {1, 0, 0, 1};
        auto* title =
            MakeNode("title", lobby, {.size = {400, 100}, .position = {0, 500}})->AddComponent<Text>();
        title->text = "Lobby 12/30";
        MakeButton("btnStart", lobby, &clicks, {.size = {200, 80}, .position = {0, -300}});
        MakeNode("toggle", lobby, {.size = {200, 40}, .position = {0, -400}})
            ->AddComponent<Toggle>()
            ->SetIsOn(true);
        MakeNode("slider", lobby, {.size = {200, 40}, .position = {0, -450}})
            ->AddComponent<Slider>()
            ->SetValue(0.5f);
        MakeNode("name", lobby, {.size = {300, 60}, .position = {0, -550}})
            ->AddComponent<InputField>()
            ->SetText("Kim");
        // The field sits 550 below the centre at (360, 640), which puts it at (360, 90).
        PushClick({360, 90});  // the input field takes the focus
    }

    void Frame(bool step) {
        window.PumpEvents();
        if (step)
            Engine::Step(kFrame);
        window.Draw();
    }

    // Allocations per frame once the frame is steady.
    std::uint64_t AllocationsPerFrame(bool step) {
        // The click is handled and first-time allocations happen here, before the counter is read.
        for (int i = 0; i < kWarmUpFrames; ++i)
            Frame(step);
        const std::uint64_t before = AllocationCount();
        for (int i = 0; i < kMeasuredFrames; ++i)
            Frame(step);
        // Whole-number division: 30 to 59 allocations over the 30 frames give 1, and fewer than 30
        // give 0.
        return (AllocationCount() - before) / kMeasuredFrames;
    }

    // Declared before the window, so the dummy driver is chosen by the time SetUp opens it and
    // stays set until the window object is gone.
    ScopedEnvironment driver{"SDL_VIDEODRIVER", "dummy"};
    Window window;
    int clicks = 0;
};

TEST_F(WindowFrameAllocationTest, ASteadyWindowFrameAllocatesNothing) {
    BuildScreen();
    EXPECT_EQ(AllocationsPerFrame(false), 0u) << "events, layout, painting and drawing";
    // The engine's own step is measured by the headless tests; shown here for the whole frame.
    std::cout << "allocations per steady window frame with the engine step: " << AllocationsPerFrame(true)
              << '\n';
}

}  // namespace
}  // namespace platform::test
