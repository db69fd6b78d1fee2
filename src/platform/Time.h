#pragma once
// Engine clocks. Scaled time follows TimeScale; unscaled time follows the frame's dt.
// RealtimeSinceStartup reads a monotonic clock that tests can replace.
#include <functional>

namespace platform {

class Time {
public:
    static float DeltaTime();          // scaled frame time; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();  // frame time
    static double TimeSinceStart();    // scaled seconds since start
    static double UnscaledTime();      // unscaled seconds since start
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Seconds on a steady clock since the engine started; real time, not frame time.
    static double RealtimeSinceStartup();
    // Replaces the steady clock (nullptr restores std::chrono::steady_clock) and gives the source
    // it replaced; for tests.
    static std::function<double()> SetRealtimeSource(std::function<double()> source);

    // Called by Engine::Step.
    static void Advance(float unscaledDt);
    static void SetInFixedStep(bool inFixedStep);
    // Back to the start: time scale 1, fixed step 0.02 s, the steady clock as realtime source.
    static void Reset();
};

}  // namespace platform
