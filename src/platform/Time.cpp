/*
 * Holds the engine clocks in one shared state that Advance moves once per call and the getters
 * read. Scaled and unscaled time accumulate separately, so a time scale of 0 stops the first while
 * the second runs on. Real time comes from a steady clock or a replacement source and does not
 * depend on Advance.
 */
#include "platform/Time.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform {
namespace {

struct Clocks {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double timeSinceStart = 0;
    double unscaledTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    long frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    std::function<double()> realtimeSource;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

double SteadySecondsSinceFirstUse() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

float Time::DeltaTime() {
    // Fixed-step code thus reads the constant step through the same call that gives other code the
    // frame time.
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return State().timeSinceStart;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float dt) {
    // A zero step would make the fixed-step loop spin.
    State().fixedDeltaTime = std::max(dt, 0.0001f);
}

float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
long Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

double Time::RealtimeSinceStartup() {
    if (State().realtimeSource)
        return State().realtimeSource();
    return SteadySecondsSinceFirstUse();
}

std::function<double()> Time::SetRealtimeSource(std::function<double()> source) {
    return std::exchange(State().realtimeSource, std::move(source));
}

void Time::Advance(float unscaledDt) {
    Clocks& c = State();
    // A negative dt counts as 0, yet the frame is still counted. With dt 0.05 and scale 0.5,
    // deltaTime becomes 0.025.
    c.unscaledDeltaTime = std::max(unscaledDt, 0.0f);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.unscaledTime += c.unscaledDeltaTime;
    c.timeSinceStart += c.deltaTime;
    ++c.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep) {
    State().inFixedStep = inFixedStep;
}

void Time::Reset() {
    // The first call fixes the steady clock's zero point. Later resets do not move it, so real
    // time keeps running across them.
    SteadySecondsSinceFirstUse();
    State() = Clocks{};
}

}  // namespace platform
