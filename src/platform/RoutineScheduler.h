#pragma once
// Runs routines: each frame after Update, and after each fixed step for WaitForFixedUpdate.
// Engine-internal: game code starts routines through Component::StartRoutine.
//
// A started routine is a chain: the root coroutine, and below it the nested routine it awaits,
// and so on. Only the deepest one (the leaf) waits on something; when it ends, its parent goes on
// in the same frame. The root frame owns the chain (a parent's frame holds the Routine it awaits),
// so destroying the root destroys the whole chain. A routine stopped while its chain is running
// (stopping itself, or its object destroyed from inside it) is destroyed once it suspends.
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace platform {

struct RoutineState {
    Routine::Handle root;
    bool active = true;     // false once finished or stopped
    bool resuming = false;  // the chain is running right now
};

class RoutineScheduler {
public:
    // Registers a routine; Resume runs it up to its first wait.
    static std::shared_ptr<RoutineState> Add(Routine::Handle root);
    static void Resume(RoutineState& state);
    static void Stop(RoutineState& state);

    // Resumes every routine whose wait has ended (step 6 of the frame).
    static void ResumeFrame();
    // Counts a fixed step and resumes the routines waiting for it.
    static void ResumeFixedStep();
    static long FixedStepCount();

    // Stops every routine; for Engine::Reset.
    static void Clear();

private:
    static void DestroyChain(RoutineState& state);
};

}  // namespace platform
