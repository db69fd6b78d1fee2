/*
 * Pins down the order in which the engine calls component hooks and what creation, activation,
 * destruction, time scale and reset do to that order. Recorder components write "name.Hook"
 * entries into the fixture's journal, Engine::Step plays one frame, and the tests compare the
 * journal with the expected sequence. Clearing the journal before a step drops the Awake and
 * OnEnable entries that adding a component has already written. Later tests cover fixed steps, the
 * clock, and jobs queued for a coming frame.
 */
#include <atomic>
#include <thread>

#include "CoreTestSupport.h"
#include "platform/EngineLog.h"
#include "platform/Time.h"
#include "support/ScopedGlobals.h"

namespace platform::test {
namespace {

class CoreLifecycleTest : public EngineTest {};

TEST_F(CoreLifecycleTest, HooksRunInFrameOrder) {
    GameObject::Create("a")->AddComponent<Recorder>(journal);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    journal.clear();
    // 0.02 s is exactly one fixed step, so FixedUpdate runs once, between Update and LateUpdate,
    // and no time is left over for the next frame.
    Engine::Step(0.02f);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.FixedUpdate", "a.LateUpdate"}));

    journal.clear();
    Engine::Step(0.01f);  // less than a fixed step: no FixedUpdate this frame
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate"}));
}

TEST_F(CoreLifecycleTest, InactiveObjectWakesWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    // The parent is switched off before the child exists, so the child's component is added under
    // an inactive parent and even Awake has to wait.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(journal);
    Engine::Step(kShortFrame);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
    // The second activation brings OnEnable but no second Awake, which runs once per component.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"}));

    journal.clear();
    Engine::Step(kShortFrame);
    EXPECT_EQ(journal, (Journal{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(CoreLifecycleTest, DisabledComponentSkipsStartAndUpdateUntilEnabled) {
    auto* recorder = GameObject::Create("a")->AddComponent<Recorder>(journal);
    // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable while
    // Start stays pending until the component is enabled again.
    recorder->SetEnabled(false);
    Engine::Step(kShortFrame);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    EXPECT_FALSE(recorder->IsActiveAndEnabled());

    journal.clear();
    recorder->SetEnabled(true);
    Engine::Step(kShortFrame);
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(CoreLifecycleTest, DestroyReadsNoneAtOnceAndFreesAtEndOfFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(journal);
    Handle<GameObject> parentHandle = MakeHandle(parent);
    Handle<GameObject> childHandle = MakeHandle(child);
    // A handle reads none as soon as Destroy is called, so it cannot tell when the memory goes.
    // The weak pointer can, without keeping the child alive.
    std::weak_ptr<Object> childMemory = child->shared_from_this();
    Engine::Step(kShortFrame);
    journal.clear();

    Destroy(parent);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    // Only the handles and the scene's root list change at once; OnDisable and OnDestroy wait for
    // the end of the next step.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(SceneManager::ActiveScene()->RootObjects().empty());

    Engine::Step(kShortFrame);
    EXPECT_EQ(journal, (Journal{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_TRUE(childMemory.expired());
}

TEST_F(CoreLifecycleTest, DestroyDuringUpdateStopsLaterObjectsAtOnce) {
    GameObject* victim = nullptr;
    GameObject* spawned = nullptr;
    // The killer is created first so that its Update runs ahead of the victim's. The lambda holds
    // victim by reference because the victim is created afterwards, and setting it to null keeps
    // the second frame from destroying it again.
    GameObject::Create("killer")->AddComponent<OnUpdate>([&] {
        if (!victim)
            return;
        Destroy(victim);
        victim = nullptr;
        spawned = GameObject::Create("spawned");
        spawned->AddComponent<Recorder>(journal);
    });
    victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>(journal);
    journal.clear();

    Engine::Step(kShortFrame);
    // Start runs for the victim before any Update, but its Update never comes. The spawned object
    // wakes at once, yet gets Start, Update and LateUpdate only from the next frame on.
    EXPECT_EQ(journal, (Journal{"victim.Start", "spawned.Awake", "spawned.OnEnable", "victim.OnDisable",
                                "victim.OnDestroy"}));
    journal.clear();
    Engine::Step(kShortFrame);
    EXPECT_EQ(journal, (Journal{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(CoreLifecycleTest, DestroyingSelfFromUpdateIsSafe) {
    int updates = 0;
    GameObject* self = GameObject::Create("self");
    self->AddComponent<OnUpdate>([&] {
        ++updates;
        // This destroys the component whose hook is still on the stack, so the engine has to get
        // through the rest of the pass without it. Three frames must count one update.
        DestroyImmediate(self);
    });
    Engine::Run(3, kShortFrame);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(SceneManager::ActiveScene()->RootObjects().empty());
}

TEST_F(CoreLifecycleTest, DestroyComponentRemovesOnlyThatComponent) {
    GameObject* object = GameObject::Create("a");
    auto* first = object->AddComponent<Recorder>(journal);
    object->AddComponent<OnUpdate>([] {});
    Handle<Recorder> handle = MakeHandle(first);
    Destroy(first);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    Engine::Step(kShortFrame);
    // The remaining component is the empty OnUpdate, added so that the object has something left
    // to keep.
    EXPECT_EQ(object->Components().size(), 1u);
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"a.OnDestroy"}));
}

TEST_F(CoreLifecycleTest, DestroyImmediateCallsHooksNow) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>(journal);
    DestroyImmediate(object);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    // A further frame must not run the end-of-life hooks a second time, so the journal stays at
    // four entries.
    Engine::Step(kShortFrame);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(CoreLifecycleTest, InactiveObjectGetsNoOnDestroy) {
    GameObject* object = GameObject::Create("a");
    // Switched off before the component is added, so Awake never runs; a component that never woke
    // gets no OnDisable or OnDestroy either.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal);
    DestroyImmediate(object);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CoreLifecycleTest, UpdateOrderIsScenesThenDepthFirstThenComponents) {
    // Created first but updated last, because its scene comes after the active one. Below, a1x and
    // a2 likewise get their recorders before a and a1 do, so creation order cannot pass for tree
    // order.
    GameObject* survivor = GameObject::Create("ddol");
    survivor->AddComponent<Recorder>(journal);
    DontDestroyOnLoad(survivor);
    GameObject* a = GameObject::Create("a");
    GameObject* a1 = GameObject::Create("a1", &a->transform());
    GameObject::Create("a1x", &a1->transform())->AddComponent<Recorder>(journal);
    GameObject::Create("a2", &a->transform())->AddComponent<Recorder>(journal);
    a->AddComponent<Recorder>(journal);
    a1->AddComponent<Recorder>(journal);
    a1->AddComponent<Recorder>(journal);
    GameObject::Create("b")->AddComponent<Recorder>(journal);
    journal.clear();

    Engine::Step(kShortFrame);
    EXPECT_EQ(Only(journal, "Update"), (Journal{"a.Update", "a1.Update", "a1.Update", "a1x.Update",
                                                "a2.Update", "b.Update", "ddol.Update"}));
}

TEST_F(CoreLifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // Created before "good", so the exception is thrown while a later object still waits for its
    // Update.
    GameObject::Create("bad")->AddComponent<OnUpdate>([] { throw std::runtime_error("boom"); });
    GameObject::Create("good")->AddComponent<Recorder>(journal);
    Engine::Step(kShortFrame);
    EXPECT_TRUE(log.ContainsError("boom"));
    EXPECT_EQ(Only(journal, "Update"), (Journal{"good.Update"}));
}

TEST_F(CoreLifecycleTest, PrototypesNeverWakeOrUpdate) {
    auto prototype = GameObject::CreatePrototype("proto");
    GameObject* child = GameObject::Create("child", &prototype->transform());
    child->AddComponent<Recorder>(journal);
    prototype->AddComponent<Recorder>(journal);
    Engine::Run(2, 0.02f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(child->GetScene(), nullptr);
    // Active by its own flags, but belonging to no scene, which is enough to keep its components
    // from counting as active and enabled.
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_FALSE(child->GetComponent<Recorder>()->IsActiveAndEnabled());
}

TEST_F(CoreLifecycleTest, FixedStepsFollowScaledTimeWithACap) {
    int fixedSteps = 0;
    const Engine::SystemId physics =
        Engine::AddFixedStepSystem(FixedStepOrder::kPhysics, "physics", [&](float dt) {
            EXPECT_FLOAT_EQ(dt, 0.02f);
            ++fixedSteps;
        });
    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s for the next frame.
    Engine::Step(0.05f);
    EXPECT_EQ(fixedSteps, 2);
    Engine::Step(0.01f);  // 0.01 left over + 0.01
    EXPECT_EQ(fixedSteps, 3);

    Time::SetTimeScale(0);
    // At scale 0 the half second adds no scaled time, so no step falls due.
    Engine::Step(0.5f);
    EXPECT_EQ(fixedSteps, 3);

    Time::SetTimeScale(1);
    Engine::Step(1.0f);  // fifty steps due, ten run, the rest is dropped
    EXPECT_EQ(fixedSteps, 13);
    // Less than one fixed step, so the count could only move if the forty dropped steps had been
    // kept.
    Engine::Step(0.01f);
    EXPECT_EQ(fixedSteps, 13);
    // The system's lambda refers to the local counter, so it must be removed before the test
    // returns.
    Engine::RemoveSystem(physics);
}

TEST_F(CoreLifecycleTest, TimeFollowsScale) {
    Time::SetTimeScale(0.5f);
    Engine::Step(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    // Two frames of 0.1 s at half scale add up to 0.1 s scaled and 0.2 s unscaled.
    Engine::Step(0.1f);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.1, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 0.2, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 2);
    const tqv::test::ScopedRealtimeSource fixedRealtime([] { return 42.0; });
    EXPECT_EQ(Time::RealtimeSinceStartup(), 42.0);

    // The scoped source is still in scope here, so reading something other than 42 afterwards
    // shows that Reset itself drops it.
    Engine::Reset();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_NE(Time::RealtimeSinceStartup(), 42.0);
}

TEST_F(CoreLifecycleTest, ResetDestroysEverySceneWithHooks) {
    GameObject* survivor = GameObject::Create("ddol");
    survivor->AddComponent<Recorder>(journal);
    DontDestroyOnLoad(survivor);
    GameObject::Create("a")->AddComponent<Recorder>(journal);
    Engine::RequestQuit();
    journal.clear();

    Engine::Reset();
    // The active scene goes first, although "ddol" was created before "a".
    EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"a.OnDestroy", "ddol.OnDestroy"}));
    EXPECT_TRUE(SceneManager::ActiveScene()->RootObjects().empty());
    EXPECT_TRUE(SceneManager::DontDestroyOnLoadScene()->RootObjects().empty());
    EXPECT_FALSE(Engine::QuitRequested());
}

TEST_F(CoreLifecycleTest, PostedJobsRunOnTheMainThreadInTheNextStep) {
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    std::thread worker([&] {
        Engine::PostToMainThread([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
    });
    // Joining first means the job has certainly been posted, so finding it not yet run shows that
    // posting does not execute it on the worker.
    worker.join();
    EXPECT_FALSE(ran);
    Engine::Step(kShortFrame);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(CoreLifecycleTest, RunLaterWaitsTheGivenFrames) {
    std::vector<int> order;
    // Queued first but due a frame later, so the order of the results follows the delay and not
    // the order of the calls.
    Engine::RunLater([&] { order.push_back(2); }, 2);
    Engine::RunLater([&] { order.push_back(1); });
    Engine::Step(kShortFrame);
    EXPECT_EQ(order, (std::vector<int>{1}));
    Engine::Step(kShortFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // With zero frames allowed this succeeds only because the condition is tested before any step;
    // the next call gives up after three frames.
    EXPECT_TRUE(Engine::RunUntil([&] { return order.size() == 2; }, 0));
    EXPECT_FALSE(Engine::RunUntil([] { return false; }, 3));
}

}  // namespace
}  // namespace platform::test
