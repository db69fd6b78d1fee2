/*
 * Ties a component's enabled flag and routines to the lifecycle and the routine scheduler. The
 * component shares each routine's state with the scheduler, and that list decides which handles it
 * may stop.
 */
#include "platform/Component.h"

#include <algorithm>

#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Lifecycle.h"
#include "platform/RoutineScheduler.h"

namespace platform {

Component::~Component() {
    StopAllRoutines();
    Lifecycle::Forget(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Set before the refresh, because IsActiveAndEnabled reads this flag.
    enabled_ = enabled;
    Lifecycle::RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && IsAlive() && owner_ && Lifecycle::IsLive(*owner_);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !owner_ || !Lifecycle::IsLive(*owner_)) {
        EngineLog::Error("StartRoutine: '" + (owner_ ? owner_->Name() : Name()) +
                         "' is inactive or destroyed");
        return {};
    }
    Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    // Drops the states of finished routines, so the list does not grow with every start.
    std::erase_if(routines_, [](auto& state) { return !state->active; });
    auto state = RoutineScheduler::Add(handle);
    // Recorded before the first Resume, so a routine that calls StopAllRoutines in its first step
    // is found in the list.
    routines_.push_back(state);
    RoutineScheduler::Resume(*state);
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    const auto& state = handle.State();
    // Empty handles and routines of other components are ignored.
    if (!state || std::find(routines_.begin(), routines_.end(), state) == routines_.end())
        return;
    RoutineScheduler::Stop(*state);
}

void Component::StopAllRoutines() {
    // The list is moved out first, so a change to routines_ during a Stop cannot disturb this
    // loop.
    auto states = std::move(routines_);
    routines_.clear();
    for (auto& state : states)
        RoutineScheduler::Stop(*state);
}

}  // namespace platform
