/*
 * Checks how routines attached to a component start, wait, nest, stop and fail. StartRoutine runs
 * a coroutine up to its first wait, and Engine::Step or Engine::Run then resumes it frame by
 * frame. The coroutines report through references to test locals or fixture members: frame
 * numbers, flags, journal lines and a count of live frames. That count shows whether a stopped
 * routine's frame was really destroyed, which its handle alone cannot tell.
 */
#include "CoreTestSupport.h"
#include "platform/EngineLog.h"
#include "platform/Time.h"

namespace platform::test {
namespace {

class CoreRoutineTest : public EngineTest {
protected:
    // The base SetUp resets the engine, so it has to run before the object is created; the other
    // way round, the reset would take the new object away.
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("runner");
        owner = object->AddComponent<Component>();
    }
    GameObject* object = nullptr;
    Component* owner = nullptr;
    int live = 0;  // coroutine frames holding a FrameGuard
};

// Counts live coroutine frames, to see that stopped routines are really destroyed.
struct FrameGuard {
    // The parameter hides the member, but both refer to the same int, so the increment here and
    // the decrement in the destructor balance.
    explicit FrameGuard(int& live) : live(live) { ++live; }
    ~FrameGuard() { --live; }
    int& live;
};

// The frame number is stored before the wait, so a count of 3 needs three resumptions: two that
// store a number and a last one that only leaves the loop.
Routine CountFrames(std::vector<long>& frames, int count) {
    for (int i = 0; i < count; ++i) {
        frames.push_back(Time::FrameCount());
        co_await WaitForFrame{};
    }
}

TEST_F(CoreRoutineTest, RunsAtOnceThenOncePerFrame) {
    std::vector<long> frames;
    RoutineHandle handle = owner->StartRoutine(CountFrames(frames, 3));
    EXPECT_EQ(frames, (std::vector<long>{0}));
    EXPECT_TRUE(handle.Running());
    Engine::Run(3, 0.01f);
    // Frame 0 is stored inside StartRoutine, frames 1 and 2 by the first two steps. The third step
    // lets the loop end, so the handle stops running without a fourth entry.
    EXPECT_EQ(frames, (std::vector<long>{0, 1, 2}));
    EXPECT_FALSE(handle.Running());
}

TEST_F(CoreRoutineTest, RoutineStartedInUpdateWaitsForTheNextFrame) {
    std::vector<long> frames;
    bool started = false;
    object->AddComponent<OnUpdate>([&] {
        if (started)
            return;
        // Update runs again in the second frame, and without this flag it would start a second
        // routine.
        started = true;
        owner->StartRoutine(CountFrames(frames, 2));
    });
    Engine::Run(2, 0.01f);
    // Routines are resumed after Update in the same frame. A routine started in Update of frame 1
    // must be passed over by that pass, or 1 would appear twice.
    EXPECT_EQ(frames, (std::vector<long>{1, 2}));
}

Routine WaitThenMark(float seconds, bool realtime, bool& done) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    done = true;
}

TEST_F(CoreRoutineTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealtimeRuns) {
    bool scaledDone = false;
    bool realtimeDone = false;
    owner->StartRoutine(WaitThenMark(0.5f, false, scaledDone));
    owner->StartRoutine(WaitThenMark(0.5f, true, realtimeDone));
    Time::SetTimeScale(0);
    // 60 steps of 0.02 give 1.2 s of real time, well past 0.5, while scaled time stays still.
    Engine::Run(60, 0.02f);
    EXPECT_TRUE(realtimeDone);
    EXPECT_FALSE(scaledDone);

    Time::SetTimeScale(1);
    // 20 steps give 0.4 s of scaled time, still short of 0.5; the next 10 bring it to 0.6. The
    // frozen 1.2 s must not count towards the wait.
    Engine::Run(20, 0.02f);
    EXPECT_FALSE(scaledDone);
    Engine::Run(10, 0.02f);
    EXPECT_TRUE(scaledDone);
}

Routine WaitForFlag(const bool& flag, bool& done) {
    // The lambda reads the caller's variable through the reference, so a change made by the test
    // between steps is seen at the next check.
    co_await WaitUntil{[&] { return flag; }};
    done = true;
}

TEST_F(CoreRoutineTest, WaitUntilChecksEveryFrame) {
    bool flag = false;
    bool done = false;
    owner->StartRoutine(WaitForFlag(flag, done));
    Engine::Run(3, 0.01f);
    EXPECT_FALSE(done);
    flag = true;
    Engine::Step(0.01f);
    EXPECT_TRUE(done);
}

Routine Child(Journal& journal, int frames) {
    journal.push_back("child begins");
    for (int i = 0; i < frames; ++i)
        co_await WaitForFrame{};
    journal.push_back("child ends");
}

Routine Parent(Journal& journal, int childFrames) {
    journal.push_back("parent begins");
    // The child runs inside the parent's turn. When it ends, the parent goes on in the same step
    // and loses no frame.
    co_await Child(journal, childFrames);
    journal.push_back("parent resumes");
    co_await WaitForFrame{};
    journal.push_back("parent ends");
}

TEST_F(CoreRoutineTest, NestedRoutineRunsBeforeItsParentGoesOn) {
    RoutineHandle handle = owner->StartRoutine(Parent(journal, 2));
    EXPECT_EQ(journal, (Journal{"parent begins", "child begins"}));
    // The first step only takes the child from its first wait to its second, so nothing is
    // written. The second ends the child and carries the parent to its own wait.
    Engine::Step(0.01f);
    EXPECT_EQ(journal.size(), 2u);
    Engine::Step(0.01f);
    EXPECT_EQ(journal, (Journal{"parent begins", "child begins", "child ends", "parent resumes"}));
    Engine::Step(0.01f);
    EXPECT_EQ(journal.back(), "parent ends");
    EXPECT_FALSE(handle.Running());
}

TEST_F(CoreRoutineTest, NestedRoutineWithoutWaitsReturnsAtOnce) {
    owner->StartRoutine(Parent(journal, 0));
    EXPECT_EQ(journal, (Journal{"parent begins", "child begins", "child ends", "parent resumes"}));
}

// The inner routine is a by-value parameter and so lives in this coroutine's frame; destroying the
// outer frame has to release the inner one too.
Routine GuardedWait(int& live, Routine inner) {
    FrameGuard guard(live);
    co_await inner;
    co_await WaitForSeconds{100};
}

Routine GuardedLoop(int& live) {
    FrameGuard guard(live);
    while (true)
        co_await WaitForFrame{};
}

TEST_F(CoreRoutineTest, DeactivationAndDestroyStopRoutinesAndFreeFrames) {
    RoutineHandle first = owner->StartRoutine(GuardedWait(live, GuardedLoop(live)));
    EXPECT_EQ(live, 2);
    object->SetActive(false);
    EXPECT_FALSE(first.Running());
    EXPECT_EQ(live, 0);

    // The object must be active again first, since StartRoutine fails on an inactive one.
    object->SetActive(true);
    RoutineHandle second = owner->StartRoutine(GuardedLoop(live));
    Destroy(object);
    EXPECT_TRUE(second.Running());  // stops with the object at the end of the frame
    Engine::Step(0.01f);
    EXPECT_FALSE(second.Running());
    EXPECT_EQ(live, 0);
}

TEST_F(CoreRoutineTest, DisablingTheComponentKeepsRoutinesRunning) {
    std::vector<long> frames;
    owner->StartRoutine(CountFrames(frames, 3));
    owner->SetEnabled(false);
    Engine::Run(2, 0.01f);
    // One entry comes from the start and two from the steps, although the component is disabled.
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(CoreRoutineTest, StopRoutineStopsOnlyThatOne) {
    RoutineHandle a = owner->StartRoutine(GuardedLoop(live));
    RoutineHandle b = owner->StartRoutine(GuardedLoop(live));
    owner->StopRoutine(a);
    EXPECT_FALSE(a.Running());
    EXPECT_TRUE(b.Running());
    EXPECT_EQ(live, 1);
    owner->StopAllRoutines();
    EXPECT_EQ(live, 0);
}

Routine StopsItself(Component& owner, int& live, Journal& journal) {
    FrameGuard guard(live);
    co_await WaitForFrame{};
    // The routine is executing while it is stopped, so its frame cannot be freed here. It runs on
    // to its next wait and is never resumed from there.
    owner.StopAllRoutines();
    journal.push_back("after stop");
    co_await WaitForFrame{};
    journal.push_back("never");
}

TEST_F(CoreRoutineTest, RoutineCanStopItselfFromInside) {
    RoutineHandle handle = owner->StartRoutine(Routine(StopsItself(*owner, live, journal)));
    Engine::Run(3, 0.01f);
    EXPECT_EQ(journal, (Journal{"after stop"}));
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(live, 0);
}

Routine DestroysItsObject(GameObject& object, int& live) {
    FrameGuard guard(live);
    co_await WaitForFrame{};
    // The reference is dead after this call, so nothing below may use it. The guard refers to the
    // fixture's counter, which outlives the object.
    DestroyImmediate(&object);
    co_await WaitForFrame{};
}

TEST_F(CoreRoutineTest, RoutineCanDestroyItsOwnObject) {
    owner->StartRoutine(DestroysItsObject(*object, live));
    Engine::Run(2, 0.01f);
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(SceneManager::ActiveScene()->RootObjects().empty());
}

Routine Throws(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await WaitForFrame{};
    throw std::runtime_error("routine failure");
}

Routine AwaitsThrowing(Journal& journal) {
    co_await Throws(1);
    journal.push_back("parent went on");
}

TEST_F(CoreRoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    LogCapture log;
    // With no wait, the exception is thrown during StartRoutine itself; it must end up in the log
    // and not reach the caller.
    RoutineHandle direct = owner->StartRoutine(Throws(0));
    EXPECT_FALSE(direct.Running());
    EXPECT_TRUE(log.ContainsError("routine failure"));

    log.Clear();
    RoutineHandle nested = owner->StartRoutine(AwaitsThrowing(journal));
    Engine::Step(0.01f);
    EXPECT_FALSE(nested.Running());
    EXPECT_TRUE(journal.empty());
    // The failure passes from the child through the waiting parent, yet it is logged once, not
    // once per level.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsError("routine failure"));
}

Routine CountFixedSteps(int& steps) {
    while (true) {
        co_await WaitForFixedUpdate{};
        ++steps;
    }
}

TEST_F(CoreRoutineTest, WaitForFixedUpdateResumesAfterEachFixedStep) {
    int steps = 0;
    owner->StartRoutine(CountFixedSteps(steps));
    Engine::Step(0.01f);
    // A fixed step takes 0.02 s, so 0.01 s runs none.
    EXPECT_EQ(steps, 0);
    Engine::Step(0.05f);  // 0.06 accumulated: three fixed steps
    EXPECT_EQ(steps, 3);
}

TEST_F(CoreRoutineTest, StartingOnAnInactiveObjectFails) {
    LogCapture log;
    std::vector<long> frames;
    object->SetActive(false);
    RoutineHandle handle = owner->StartRoutine(CountFrames(frames, 1));
    EXPECT_FALSE(handle.Running());
    // Not even the part before the first wait may run.
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(log.ContainsError("inactive"));
}

TEST_F(CoreRoutineTest, ResetStopsEveryRoutine) {
    owner->StartRoutine(GuardedLoop(live));
    // Reset is called here so that the counter can be checked; TearDown resets a second time.
    Engine::Reset();
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace platform::test
