#pragma once
// The frame loop. Step(dt) advances the clocks, then runs the frame systems in the order of their
// keys. The engine's own systems, in order:
//   Input (100)          input events queued since the last step become this frame's input state;
//   MainThreadJobs (200) jobs posted from other threads;
//   FrameJobs (300)      RunLater jobs due this frame (asset, scene and async completions);
//   Start (400)          Start of components not yet started (Awake/OnEnable ran on creation);
//   Update (500)         Update of every active, enabled component whose class overrides it
//                        (scene order, depth first, then component order);
//   FixedSteps (600)     the fixed steps due from the accumulator; each runs the fixed-step systems:
//                          FixedUpdate (100), Physics (200), Triggers (300), Navigation (400),
//                          Spawning (500) — keys kept for those features —, Routines (900) for the
//                          routines waiting for a fixed step;
//   Routines (700)       routines whose wait has ended;
//   LateUpdate (800)     LateUpdate, in the order of Update;
//   Destruction (900)    end-of-frame destruction: OnDisable/OnDestroy, then the objects are freed.
// A feature plugs in its own system under a key between these (physics at FixedStepOrder::kPhysics,
// say) without editing this list. Headless runs and tests call Step with a fixed dt; the window
// loop calls it with the measured dt.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Keys of the frame systems.
struct FrameOrder {
    static constexpr int kInput = 100;
    static constexpr int kMainThreadJobs = 200;
    static constexpr int kFrameJobs = 300;
    static constexpr int kStart = 400;
    static constexpr int kUpdate = 500;
    static constexpr int kFixedSteps = 600;
    static constexpr int kRoutines = 700;
    static constexpr int kLateUpdate = 800;
    static constexpr int kDestruction = 900;
};

// Keys of the fixed-step systems.
struct FixedStepOrder {
    static constexpr int kFixedUpdate = 100;
    static constexpr int kPhysics = 200;
    static constexpr int kTriggers = 300;
    static constexpr int kNavigation = 400;
    static constexpr int kSpawning = 500;
    static constexpr int kRoutines = 900;
};

class Engine {
public:
    using SystemId = int;

    // Advances one frame by dt unscaled seconds.
    static void Step(float dt);
    // Steps count frames of dt each.
    static void Run(int frames, float dt = 1.0f / 60.0f);
    // Steps until the condition holds or maxFrames pass; true when it held.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000,
                         float dt = 1.0f / 60.0f);

    // Runs a job on the main thread at the start of the next Step; safe to call from any thread.
    static void PostToMainThread(std::function<void()> job);
    // Runs a job at step 2 of a later frame (frames ahead, at least 1).
    static void RunLater(std::function<void()> job, int frames = 1);

    // A system run every frame at its key (FrameOrder) with the frame's scaled dt.
    static SystemId AddFrameSystem(int order, std::string name, std::function<void(float dt)> run);
    // A system run every fixed step at its key (FixedStepOrder) with the fixed dt.
    static SystemId AddFixedStepSystem(int order, std::string name, std::function<void(float fixedDt)> run);
    // Removes a system added above (a no-op for an unknown id or the engine's own systems).
    static void RemoveSystem(SystemId id);
    // Names of the frame systems and of the fixed-step systems, in run order.
    static std::vector<std::string> FrameSystemNames();
    static std::vector<std::string> FixedStepSystemNames();

    static void RequestQuit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }

    // Destroys every scene and object (OnDisable/OnDestroy run), stops routines, clears time,
    // input, pending jobs and the quit flag; then an empty scene is active. The scene, template
    // and system registries stay. For tests and shutdown.
    static void Reset();

private:
    static inline bool quitRequested_ = false;
};

}  // namespace platform
