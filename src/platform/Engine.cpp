/*
 * Drives the program frame by frame: each step advances the clock, then runs one ordered list of
 * systems, and one of these spends the elapsed time by running a second list at the fixed time
 * step. Jobs wait in two queues, one filled under a mutex and one without a lock that belongs to
 * the main thread, and systems early in the frame drain both. The queues and lists are
 * function-local statics built on first use. A reset empties the queues and leaves the lists as
 * they are.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "base/ResetRegistry.h"
#include "platform/EngineLog.h"
#include "platform/Input.h"
#include "platform/Lifecycle.h"
#include "platform/OrderedSystems.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneList.h"
#include "platform/Time.h"

namespace platform {
namespace {

// A long hitch must not snowball into ever more fixed steps; the rest of the time is dropped.
constexpr int kMaxFixedStepsPerFrame = 10;

struct LaterJob {
    long frame;
    long sequence;  // the order asked, among jobs due the same frame
    std::function<void()> job;
};

// Buffers are kept between frames (spare*), so that steady frames allocate nothing.
struct Jobs {
    // Guards posted alone; the other fields are used without it and must stay on the main thread.
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> sparePosted;
    std::vector<LaterJob> later;  // in the order asked
    std::vector<LaterJob> spareDue;
    long laterSequence = 0;
    double fixedAccumulator = 0;
};

Jobs& JobState() {
    static Jobs jobs;
    return jobs;
}

// A throwing job is logged and swallowed, so the jobs after it in the batch still run.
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
    Jobs& s = JobState();
    std::vector<std::function<void()>> posted = std::move(s.sparePosted);
    {
        // The lock covers just the swap. Jobs then run unlocked, so a job may itself call
        // PostToMainThread without deadlock; what it posts lands in the new list and waits for the
        // next frame.
        std::lock_guard lock(s.postedMutex);
        posted.swap(s.posted);
    }
    for (auto& job : posted)
        RunGuarded("Main-thread job", job);
    posted.clear();
    s.sparePosted = std::move(posted);
}

void RunDueJobs() {
    Jobs& s = JobState();
    const long frame = Time::FrameCount();
    // Due jobs are moved out before one runs, because a job may call RunLater and grow s.later,
    // which would upset a loop over it.
    std::vector<LaterJob> due = std::move(s.spareDue);
    std::size_t kept = 0;
    // Compacts the waiting jobs in place and keeps their order. At frame 5, jobs due at 5, 7, 5, 8
    // give two due jobs; 7 moves to slot 0, 8 to slot 1, and the tail from slot 2 is erased. The
    // kept test avoids moving an entry onto itself.
    for (std::size_t i = 0; i < s.later.size(); ++i) {
        if (s.later[i].frame <= frame)
            due.push_back(std::move(s.later[i]));
        else if (kept++ != i)
            s.later[kept - 1] = std::move(s.later[i]);
    }
    s.later.erase(s.later.begin() + static_cast<std::ptrdiff_t>(kept), s.later.end());
    // std::sort is not stable, so the sequence number decides between jobs due the same frame.
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.sequence < b.sequence;
    });
    for (auto& job : due)
        RunGuarded("Frame job", job.job);
    due.clear();
    s.spareDue = std::move(due);
}

struct Systems {
    OrderedSystems frame;
    OrderedSystems fixedStep;
    int nextId = 1;
};

void RunFixedSteps(OrderedSystems& fixedStep) {
    Jobs& s = JobState();
    const float fixedDt = Time::FixedDeltaTime();
    // Time left over carries to the next frame. With a fixed step of 0.02 s, a frame of 0.05 s
    // runs two steps and keeps 0.01 s. A frame of 0.5 s stops at ten steps, and the remaining 0.3
    // s is dropped below.
    s.fixedAccumulator += Time::DeltaTime();
    for (int step = 0; step < kMaxFixedStepsPerFrame && s.fixedAccumulator >= fixedDt; ++step) {
        s.fixedAccumulator -= fixedDt;
        Time::SetInFixedStep(true);
        fixedStep.RunAll(fixedDt);
        Time::SetInFixedStep(false);
    }
    if (s.fixedAccumulator >= fixedDt)
        s.fixedAccumulator = 0;
}

// The engine's own systems have ids below 1, so RemoveSystem never takes them.
void AddEngineSystems(Systems& s) {
    // Counts down from 0 while nextId counts up from 1, so the two ranges cannot meet.
    int id = 0;
    auto frame = [&](int order, const char* name, auto run) { s.frame.Add(id--, order, name, run); };
    frame(FrameOrder::kInput, "Input", [](float) { Input::BeginFrame(); });
    frame(FrameOrder::kMainThreadJobs, "MainThreadJobs", [](float) { RunPostedJobs(); });
    frame(FrameOrder::kFrameJobs, "FrameJobs", [](float) { RunDueJobs(); });
    frame(FrameOrder::kStart, "Start", [](float) { Lifecycle::RunStart(); });
    frame(FrameOrder::kUpdate, "Update", [](float) { Lifecycle::RunUpdate(); });
    // Holds a reference into the Systems object, so that object must never be moved or copied into
    // place after this call.
    frame(FrameOrder::kFixedSteps, "FixedSteps", [&fixed = s.fixedStep](float) { RunFixedSteps(fixed); });
    frame(FrameOrder::kRoutines, "Routines", [](float) { RoutineScheduler::ResumeFrame(); });
    frame(FrameOrder::kLateUpdate, "LateUpdate", [](float) { Lifecycle::RunLateUpdate(); });
    frame(FrameOrder::kDestruction, "Destruction", [](float) {
        // The queue must be processed before the graveyard is freed, since OnDisable and OnDestroy
        // still need their objects.
        Lifecycle::ProcessDestroyQueue();
        Lifecycle::FreeGraveyard();
    });
    s.fixedStep.Add(id--, FixedStepOrder::kFixedUpdate, "FixedUpdate",
                    [](float) { Lifecycle::RunFixedUpdate(); });
    s.fixedStep.Add(id--, FixedStepOrder::kRoutines, "FixedStepRoutines",
                    [](float) { RoutineScheduler::ResumeFixedStep(); });
}

Systems& SystemState() {
    static Systems& systems = []() -> Systems& {
        // Never freed: systems may be removed by objects that outlive the statics.
        auto& s = *new Systems;
        AddEngineSystems(s);
        return s;
    }();
    return systems;
}

}  // namespace

void Engine::Step(float dt) {
    Time::Advance(dt);
    // Systems get the clock's delta, which may be scaled, and not the raw dt.
    SystemState().frame.RunAll(Time::DeltaTime());
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    // Checked before stepping, so a condition that already holds costs no frame.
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
    // Calling an empty std::function throws, so empty jobs are turned away here.
    if (!job)
        return;
    std::lock_guard lock(JobState().postedMutex);
    JobState().posted.push_back(std::move(job));
}

void Engine::RunLater(std::function<void()> job, int frames) {
    if (!job)
        return;
    Jobs& s = JobState();
    // Zero or negative counts become 1: asked at frame 10 with 0, the job is due at frame 11.
    s.later.push_back({Time::FrameCount() + std::max(frames, 1), s.laterSequence++, std::move(job)});
}

Engine::SystemId Engine::AddFrameSystem(int order, std::string name, std::function<void(float dt)> run) {
    Systems& s = SystemState();
    // Both lists draw from one counter, so an id alone tells RemoveSystem which system is meant.
    const SystemId id = s.nextId++;
    s.frame.Add(id, order, std::move(name), std::move(run));
    return id;
}

Engine::SystemId Engine::AddFixedStepSystem(int order, std::string name,
                                            std::function<void(float fixedDt)> run) {
    Systems& s = SystemState();
    const SystemId id = s.nextId++;
    s.fixedStep.Add(id, order, std::move(name), std::move(run));
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    if (id < 1)
        return;
    Systems& s = SystemState();
    if (!s.frame.Remove(id))
        s.fixedStep.Remove(id);
}

std::vector<std::string> Engine::FrameSystemNames() {
    return SystemState().frame.Names();
}

std::vector<std::string> Engine::FixedStepSystemNames() {
    return SystemState().fixedStep.Names();
}

void Engine::Reset() {
    // Scenes go first because their teardown runs game callbacks; jobs those callbacks queue are
    // then cleared below with the rest.
    SceneList::Reset();
    RoutineScheduler::Clear();
    Lifecycle::Clear();
    Jobs& s = JobState();
    {
        std::lock_guard lock(s.postedMutex);
        s.posted.clear();
    }
    s.later.clear();
    // Otherwise leftover time could set off a fixed step too early after the reset.
    s.fixedAccumulator = 0;
    Time::Reset();
    Input::Reset();
    quitRequested_ = false;
}

namespace {

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::Engine", &Engine::Reset};

}  // namespace

}  // namespace platform
