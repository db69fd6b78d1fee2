#include "platform/Engine.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/EngineLog.h"
#include "platform/Input.h"
#include "platform/Lifecycle.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneList.h"
#include "platform/Time.h"

namespace platform {
namespace {

// A long hitch must not snowball into ever more fixed steps; the rest of the time is dropped.
constexpr int kMaxFixedStepsPerFrame = 10;

struct LaterJob {
    long frame;
    std::function<void()> job;
};

struct Jobs {
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<LaterJob> later;  // in the order asked
    std::function<void(float)> fixedStepHook;
    double fixedAccumulator = 0;
};

Jobs& State() {
    static Jobs jobs;
    return jobs;
}

void RunGuarded(const char* what, const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& e) {
        EngineLog::Error(std::string(what) + " threw: " + e.what());
    } catch (...) {
        EngineLog::Error(std::string(what) + " threw");
    }
}

void RunPostedJobs() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(State().postedMutex);
        posted.swap(State().posted);
    }
    for (auto& job : posted)
        RunGuarded("Main-thread job", job);
}

void RunDueJobs() {
    long frame = Time::FrameCount();
    auto& later = State().later;
    std::vector<LaterJob> due;
    auto notDue =
        std::stable_partition(later.begin(), later.end(), [frame](auto& j) { return j.frame > frame; });
    std::move(notDue, later.end(), std::back_inserter(due));
    later.erase(notDue, later.end());
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    for (auto& job : due)
        RunGuarded("Frame job", job.job);
}

void RunFixedSteps() {
    Jobs& s = State();
    const float fixedDt = Time::FixedDeltaTime();
    s.fixedAccumulator += Time::DeltaTime();
    for (int step = 0; step < kMaxFixedStepsPerFrame && s.fixedAccumulator >= fixedDt; ++step) {
        s.fixedAccumulator -= fixedDt;
        Time::SetInFixedStep(true);
        Lifecycle::RunFixedUpdate();
        if (s.fixedStepHook)
            RunGuarded("Fixed-step hook", [&] { s.fixedStepHook(fixedDt); });
        RoutineScheduler::ResumeFixedStep();
        Time::SetInFixedStep(false);
    }
    if (s.fixedAccumulator >= fixedDt)
        s.fixedAccumulator = 0;
}

}  // namespace

void Engine::Step(float dt) {
    Time::Advance(dt);
    Input::BeginFrame();
    RunPostedJobs();
    RunDueJobs();
    Lifecycle::RunStart();
    Lifecycle::RunUpdate();
    RunFixedSteps();
    RoutineScheduler::ResumeFrame();
    Lifecycle::RunLateUpdate();
    Lifecycle::ProcessDestroyQueue();
    Lifecycle::FreeGraveyard();
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    if (condition())
        return true;
    for (int i = 0; i < maxFrames; ++i) {
        Step(dt);
        if (condition())
            return true;
    }
    return false;
}

void Engine::PostToMainThread(std::function<void()> job) {
    if (!job)
        return;
    std::lock_guard lock(State().postedMutex);
    State().posted.push_back(std::move(job));
}

void Engine::RunLater(std::function<void()> job, int frames) {
    if (!job)
        return;
    State().later.push_back({Time::FrameCount() + std::max(frames, 1), std::move(job)});
}

void Engine::SetFixedStepHook(std::function<void(float)> hook) {
    State().fixedStepHook = std::move(hook);
}

void Engine::Reset() {
    SceneList::Reset();
    RoutineScheduler::Clear();
    Lifecycle::Clear();
    Jobs& s = State();
    {
        std::lock_guard lock(s.postedMutex);
        s.posted.clear();
    }
    s.later.clear();
    s.fixedStepHook = nullptr;
    s.fixedAccumulator = 0;
    Time::Reset();
    Input::Reset();
    quitRequested_ = false;
}

}  // namespace platform
