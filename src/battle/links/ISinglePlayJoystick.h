#pragma once
// The on-screen joystick of a run.
#include "platform/Math.h"

namespace tqv {

class ISinglePlayJoystick {
public:
    virtual ~ISinglePlayJoystick() = default;
    // (x, 0, z) scaled by the stick's travel, at most 1; zero when hidden or within the dead zone.
    virtual platform::Vector3 GetMoveDir() const = 0;
};

}  // namespace tqv
