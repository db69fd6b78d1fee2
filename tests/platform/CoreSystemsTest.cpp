/*
 * Checks the ordered lists of systems that make up a frame and a fixed step, and which component
 * hooks are called from them. Tests add their own systems under keys relative to the engine's, run
 * frames and compare the journal or the name lists with the expected order. Ids of added systems
 * are collected in the fixture so that TearDown can take them out again.
 */
#include <algorithm>
#include <utility>

#include "CoreTestSupport.h"

namespace platform::test {
namespace {

class CoreSystemsTest : public EngineTest {
protected:
    void TearDown() override {
        // The callbacks capture the fixture or locals of a test, so they must be gone before
        // another frame runs. An id may already have been removed by the test itself, so removing
        // it twice has to be harmless.
        for (Engine::SystemId id : added_)
            Engine::RemoveSystem(id);
        EngineTest::TearDown();
    }

    // A frame system that writes its name to the journal.
    Engine::SystemId AddNoting(int order, const std::string& name) {
        return Keep(Engine::AddFrameSystem(order, name, [this, name](float) { journal.push_back(name); }));
    }
    Engine::SystemId Keep(Engine::SystemId id) {
        added_.push_back(id);
        return id;
    }

private:
    std::vector<Engine::SystemId> added_;
};

TEST_F(CoreSystemsTest, FeatureSystemsRunBetweenTheEngineSystemsInTheDocumentedOrder) {
    // Added first but run last, since the key decides before the order of adding does.
    AddNoting(FrameOrder::kLateUpdate + 1, "afterLateUpdate");
    AddNoting(FrameOrder::kStart + 1, "afterStart");
    AddNoting(FrameOrder::kStart + 1, "afterStartToo");  // equal keys: in the order added
    Keep(Engine::AddFixedStepSystem(FixedStepOrder::kPhysics, "physics",
                                    [this](float) { journal.push_back("physics"); }));
    GameObject::Create("a")->AddComponent<Recorder>(journal);
    // Awake and OnEnable were written while the component was added; the comparison below starts
    // with Start.
    journal.clear();

    // 0.02 s is exactly one fixed step, so FixedUpdate and "physics" appear once each.
    Engine::Step(0.02f);
    EXPECT_EQ(journal, (Journal{"a.Start", "afterStart", "afterStartToo", "a.Update", "a.FixedUpdate",
                                "physics", "a.LateUpdate", "afterLateUpdate"}));
    EXPECT_EQ(Engine::FrameSystemNames(),
              (std::vector<std::string>{"Input", "MainThreadJobs", "FrameJobs", "Start", "afterStart",
                                        "afterStartToo", "Update", "FixedSteps", "Routines", "LateUpdate",
                                        "afterLateUpdate", "Destruction"}));
    EXPECT_EQ(Engine::FixedStepSystemNames(),
              (std::vector<std::string>{"FixedUpdate", "physics", "FixedStepRoutines"}));
}

TEST_F(CoreSystemsTest, SystemsAddedWhileRunningStartNextFrameAndRemovedOnesStopAtOnce) {
    // The keys place "doomed" right behind "changer" and "added" in front of it, so both changes
    // are made in the middle of a running frame.
    const Engine::SystemId doomed = AddNoting(FrameOrder::kUpdate + 2, "doomed");
    bool changed = false;
    Keep(Engine::AddFrameSystem(FrameOrder::kUpdate + 1, "changer", [&](float) {
        journal.push_back("changer");
        // exchange returns the old value: false on the first call, which goes on to make the
        // changes, and true afterwards.
        if (std::exchange(changed, true))
            return;
        AddNoting(FrameOrder::kUpdate, "added");
        Engine::RemoveSystem(doomed);
    }));

    Engine::Step(kShortFrame);
    // "doomed" was still due in this frame but is already removed. Inserting "added" ahead of
    // "changer" must neither run it now nor make "changer" run twice.
    EXPECT_EQ(journal, (Journal{"changer"}));
    journal.clear();
    Engine::Step(kShortFrame);
    EXPECT_EQ(journal, (Journal{"added", "changer"}));
    const auto names = Engine::FrameSystemNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "doomed"), 0);
}

TEST_F(CoreSystemsTest, EngineSystemsCannotBeRemoved) {
    const auto names = Engine::FrameSystemNames();
    // Ids from -20 to 0 are tried; the list of names must come out unchanged.
    for (Engine::SystemId id = -20; id <= 0; ++id)
        Engine::RemoveSystem(id);
    EXPECT_EQ(Engine::FrameSystemNames(), names);
}

// Hook calls of the components below; Widget stands for a class that overrides no per-frame hook.
struct Calls {
    int start = 0;
    int perFrame = 0;
};

class Widget : public Component {
public:
    explicit Widget(Calls& calls) : calls_(calls) {}
    void Start() override { ++calls_.start; }

protected:
    // The counter is held by reference and has to outlive each hook call that writes to it. In the
    // test it is a local, gone before TearDown destroys the components, so a counting OnDisable or
    // OnDestroy must not be added here.
    Calls& calls_;
};

class Mover : public Widget {
public:
    using Widget::Widget;
    void Update() override { ++calls_.perFrame; }
};

class LateMover : public Widget {
public:
    using Widget::Widget;
    void LateUpdate() override { ++calls_.perFrame; }
};

class Body : public Widget {
public:
    using Widget::Widget;
    void FixedUpdate() override { ++calls_.perFrame; }
};

// Inherits Mover's Update without overriding it again.
class FastMover : public Mover {
public:
    using Mover::Mover;
};

TEST_F(CoreSystemsTest, OnlyTheHooksAClassOverridesAreCalledEachFrame) {
    constexpr int kFrames = 4;
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas convert to because they capture nothing.
        // Each one names its concrete class, as AddComponent needs the type at compile time.
        Component* (*add)(GameObject&, Calls&);
        int perFrameCalls;
    };
    const Case cases[] = {
        {"widget", [](GameObject& o, Calls& c) -> Component* { return o.AddComponent<Widget>(c); }, 0},
        {"update", [](GameObject& o, Calls& c) -> Component* { return o.AddComponent<Mover>(c); }, kFrames},
        {"late update", [](GameObject& o, Calls& c) -> Component* { return o.AddComponent<LateMover>(c); },
         kFrames},
        {"fixed update", [](GameObject& o, Calls& c) -> Component* { return o.AddComponent<Body>(c); },
         kFrames},
        {"inherited update",
         [](GameObject& o, Calls& c) -> Component* { return o.AddComponent<FastMover>(c); }, kFrames},
    };
    // Sized once before the components take references to its elements; growing it later would
    // leave them dangling.
    std::vector<Calls> calls(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        cases[i].add(*GameObject::Create(cases[i].what), calls[i]);

    Engine::Run(kFrames, 0.02f);  // one fixed step a frame
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(calls[i].start, 1) << cases[i].what;
        // The "inherited update" case expects 4 calls although FastMover declares no hook, so an
        // override must also be found in a base class.
        EXPECT_EQ(calls[i].perFrame, cases[i].perFrameCalls) << cases[i].what;
    }
}

}  // namespace
}  // namespace platform::test
