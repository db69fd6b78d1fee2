/*
 * Fills a scene with component hooks, endless routines, a frame system and a fixed-step system,
 * then checks that 60 further frames leave the allocation count unchanged. The run counters prove
 * that all the hooks and systems really worked during the measured frames, so a zero cannot come
 * from an idle engine.
 */
#include <gtest/gtest.h>

#include "platform/CoreTestSupport.h"
#include "support/AllocationCount.h"

namespace platform::test {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMeasuredFrames = 60;

class EngineFrameAllocationTest : public EngineTest {
protected:
    // The systems capture locals of the test body by reference, and those are gone by now, so both
    // are removed before the base class tears down.
    void TearDown() override {
        Engine::RemoveSystem(frameSystem_);
        Engine::RemoveSystem(fixedStepSystem_);
        EngineTest::TearDown();
    }

    Engine::SystemId frameSystem_ = 0;
    Engine::SystemId fixedStepSystem_ = 0;
};

class Idle : public Component {};

// Counts its per-frame hooks.
class Busy : public Component {
public:
    explicit Busy(int& calls) : calls_(calls) {}
    void Update() override { ++calls_; }
    void FixedUpdate() override { ++calls_; }
    void LateUpdate() override { ++calls_; }

private:
    int& calls_;
};

// Keeps one routine of every kind of wait running for good.
class Waiter : public Component {
public:
    void Start() override {
        StartRoutine(EveryFrame());
        StartRoutine(EveryFixedStep());
        StartRoutine(EveryTenthOfASecond());
    }

private:
    static Routine EveryFrame() {
        for (;;)
            co_await WaitForFrame{};
    }
    static Routine EveryFixedStep() {
        for (;;)
            co_await WaitForFixedUpdate{};
    }
    static Routine EveryTenthOfASecond() {
        for (;;)
            co_await WaitForSeconds{0.1f};
    }
};

TEST_F(EngineFrameAllocationTest, ASteadyFrameWithEveryKindOfWorkAllocatesNothing) {
    int hookCalls = 0;
    int frameSystemRuns = 0;
    int fixedSteps = 0;
    frameSystem_ =
        Engine::AddFrameSystem(FrameOrder::kUpdate + 1, "feature", [&](float) { ++frameSystemRuns; });
    fixedStepSystem_ =
        Engine::AddFixedStepSystem(FixedStepOrder::kPhysics, "physics", [&](float) { ++fixedSteps; });
    for (int i = 0; i < 20; ++i) {
        GameObject* object = GameObject::Create("object" + std::to_string(i));
        object->AddComponent<Busy>(hookCalls);
        object->AddComponent<Waiter>();
        GameObject::Create("widget", &object->transform())->AddComponent<Idle>();
    }
    // These frames let the routines start and first-time allocations happen outside the
    // measurement. The counters are then zeroed to cover the measured frames only.
    Engine::Run(3, kFrame);
    hookCalls = 0;
    frameSystemRuns = 0;
    fixedSteps = 0;

    const std::uint64_t before = AllocationCount();
    Engine::Run(kMeasuredFrames, kFrame);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(frameSystemRuns, kMeasuredFrames);
    EXPECT_GT(fixedSteps, 0);
    // Each of the 20 Busy objects counts Update and LateUpdate once per frame and FixedUpdate once
    // per fixed step. With 50 fixed steps that would be 20 * (120 + 50) = 3400.
    EXPECT_EQ(hookCalls, 20 * (2 * kMeasuredFrames + fixedSteps));
}

}  // namespace
}  // namespace platform::test
