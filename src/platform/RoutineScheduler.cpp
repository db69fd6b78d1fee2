/*
 * Keeps the started routines in one list and, on each frame or fixed step, resumes those whose
 * leaf has finished waiting. Both passes go through ResumeWhere, which tests each leaf's wait and
 * calls Resume; Resume then runs the chain until some routine in it waits again or the root ends.
 * Stop and Resume share the active and resuming flags to settle which of them destroys the frames.
 * A pass drops inactive states from the list at its end.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/EngineLog.h"
#include "platform/Time.h"

namespace platform {
namespace {

struct Routines {
    std::vector<std::shared_ptr<RoutineState>> states;  // in start order
    // The buffer a resume walks, kept between frames so that steady frames allocate nothing.
    std::vector<std::shared_ptr<RoutineState>> spareSnapshot;
    long fixedSteps = 0;
};

Routines& State() {
    // Never freed: see SceneList.
    static Routines& routines = *new Routines;
    return routines;
}

Routine::Handle Leaf(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().nested)
        h = h.promise().nested;
    return h;
}

bool FrameWaitEnded(RoutineWait& wait, long frame) {
    if (frame <= wait.frame)
        return false;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledSeconds:
            return Time::TimeSinceStart() >= wait.until;
        case RoutineWait::Kind::UnscaledSeconds:
            return Time::UnscaledTime() >= wait.until;
        case RoutineWait::Kind::Condition:
            return !wait.condition || wait.condition();
        // A FixedUpdate wait ends in ResumeFixedStep instead, and a parent waiting on a nested
        // routine is continued by Resume.
        case RoutineWait::Kind::Nested:
        case RoutineWait::Kind::FixedUpdate:
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

template <typename Ended>
void ResumeWhere(Ended&& ended) {
    // Routines started or stopped meanwhile change the list, not the walk.
    std::vector<std::shared_ptr<RoutineState>> snapshot = std::move(State().spareSnapshot);
    // Moving the buffer out first gives a pass started inside this one its own buffer, so it
    // cannot overwrite this walk.
    snapshot.assign(State().states.begin(), State().states.end());
    for (auto& state : snapshot) {
        // A routine stopped earlier in the walk may have a null root, which Leaf would
        // dereference.
        if (!state->active)
            continue;
        bool resume = false;
        try {
            resume = ended(Leaf(state->root).promise().wait);
        } catch (const std::exception& e) {
            EngineLog::Error(std::string("Routine stopped: its wait condition threw: ") + e.what());
            RoutineScheduler::Stop(*state);
        } catch (...) {
            EngineLog::Error("Routine stopped: its wait condition threw");
            RoutineScheduler::Stop(*state);
        }
        if (resume)
            RoutineScheduler::Resume(*state);
    }
    std::erase_if(State().states, [](auto& state) { return !state->active; });
    snapshot.clear();
    State().spareSnapshot = std::move(snapshot);
}

}  // namespace

std::shared_ptr<RoutineState> RoutineScheduler::Add(Routine::Handle root) {
    auto state = std::make_shared<RoutineState>();
    state->root = root;
    State().states.push_back(state);
    return state;
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (!state.active || state.resuming)
        return;
    state.resuming = true;
    Leaf(state.root).resume();
    // Ended children hand over to their parents until a routine of the chain waits again.
    while (state.active && !state.root.done()) {
        // The root is not done here, so a finished leaf is a nested routine with a parent.
        Routine::Handle leaf = Leaf(state.root);
        if (!leaf.done())
            break;
        Routine::Handle parent = leaf.promise().parent;
        // Unlinked before the parent runs, because the parent may free the child's frame or await
        // another child.
        parent.promise().nested = {};
        parent.resume();
    }
    state.resuming = false;
    if (!state.active || state.root.done())
        DestroyChain(state);
}

// While the chain is running only the flag changes, since destroying a coroutine that is not
// suspended is undefined; Resume destroys it afterwards.
void RoutineScheduler::Stop(RoutineState& state) {
    if (!state.active)
        return;
    state.active = false;
    if (!state.resuming)
        DestroyChain(state);
}

void RoutineScheduler::ResumeFrame() {
    long frame = Time::FrameCount();
    ResumeWhere([frame](RoutineWait& wait) { return FrameWaitEnded(wait, frame); });
}

void RoutineScheduler::ResumeFixedStep() {
    long step = ++State().fixedSteps;
    ResumeWhere([step](RoutineWait& wait) {
        // A wait holding step 3 stays through step 3 and ends in step 4.
        return wait.kind == RoutineWait::Kind::FixedUpdate && static_cast<long>(wait.until) < step;
    });
}

long RoutineScheduler::FixedStepCount() {
    return State().fixedSteps;
}

void RoutineScheduler::Clear() {
    // Frame destructors run by Stop may change the shared list, so the walk uses a local one.
    auto states = std::move(State().states);
    State().states.clear();
    for (auto& state : states)
        Stop(*state);
    State().fixedSteps = 0;
}

void RoutineScheduler::DestroyChain(RoutineState& state) {
    state.active = false;
    // Frame destructors may stop this routine again; it is already inactive by then.
    if (Routine::Handle root = std::exchange(state.root, {}))
        root.destroy();
}

}  // namespace platform
