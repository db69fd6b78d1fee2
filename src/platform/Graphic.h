#pragma once
// Base of every drawn widget.
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace platform
