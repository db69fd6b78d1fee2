#pragma once
// The jump button's touch state: the player's unit jumps only while it is held.
#include "platform/Component.h"

namespace tqv {

class SinglePlayJoystickBtn : public platform::Component {
public:
    void TouchDown() { isTouched = true; }
    void TouchUp() { isTouched = false; }

    bool isTouched = false;
};

}  // namespace tqv
