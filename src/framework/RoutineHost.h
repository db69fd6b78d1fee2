#pragma once
// A hidden scene object that runs routines for plain managers (which own no scene object). It is
// created on first use, survives scene loads, and is created again after the engine was reset.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace tqv {

class RoutineHost : public platform::Component {
public:
    static RoutineHost& Shared();
    // Stops the routine when it still runs on the shared host.
    static void StopShared(const platform::RoutineHandle& handle);
};

}  // namespace tqv
