#pragma once
// Turns the scene's ambient light off when the scene starts. Our scenes carry no light of their
// own, so the value is kept here for the window to read; a reset brings it back to 1.
#include "platform/Component.h"

namespace tqv {

class ChangeIntensityMultiplier : public platform::Component {
public:
    static float AmbientIntensity();
    static void Reset();

protected:
    void Start() override;
};

}  // namespace tqv
