#pragma once
// Removes its own object as soon as a touch is on the screen: a hint that goes at the first tap.
#include "platform/Component.h"

namespace tqv {

class TouchClickDetector : public platform::Component {
public:
    void Update() override;
};

}  // namespace tqv
