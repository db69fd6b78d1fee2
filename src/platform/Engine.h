#pragma once
// The frame loop. Step(dt) runs, in this order:
//   1. input events queued since the last step become this frame's input state;
//   2. pending asset/scene/async completions scheduled for this frame;
//   3. Awake/OnEnable already ran on creation; Start for components not yet started;
//   4. Update of every active, enabled component (scene order, then component order);
//   5. fixed steps from the accumulator (FixedUpdate, then the physics step hook);
//   6. routines (after Update, as in the frame order below);
//   7. LateUpdate;
//   8. end-of-frame destruction (OnDisable/OnDestroy, then the objects are freed).
// Headless runs and tests call Step with a fixed dt; the window loop calls it with the measured dt.
#include <functional>
#include <vector>

namespace platform {

class Engine {
public:
    // Advances one frame by dt unscaled seconds.
    static void Step(float dt);
    // Steps count frames of dt each.
    static void Run(int frames, float dt = 1.0f / 60.0f);
    // Steps until the condition holds or maxFrames pass; true when it held.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000, float dt = 1.0f / 60.0f);

    // Runs a job on the main thread at the start of the next Step; safe to call from any thread.
    static void PostToMainThread(std::function<void()> job);
    // Runs a job at step 2 of a later frame (frames ahead, at least 1).
    static void RunLater(std::function<void()> job, int frames = 1);
    // Called once per fixed step after FixedUpdate (the physics world hooks in here).
    static void SetFixedStepHook(std::function<void(float)> hook);

    static void RequestQuit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }

    // Destroys every scene and object (OnDisable/OnDestroy run), stops routines, clears time,
    // input, pending jobs, the fixed-step hook and the quit flag; then an empty scene is active.
    // The scene and template registries stay. For tests and shutdown.
    static void Reset();

private:
    static inline bool quitRequested_ = false;
};

}  // namespace platform
