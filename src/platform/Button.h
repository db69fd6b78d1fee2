#pragma once
#include "platform/Event.h"
#include "platform/Selectable.h"

namespace platform {

class Button : public Selectable {
public:
    Event<> onClick;
    // Runs onClick when the button can be pressed (IsInteractable); false otherwise.
    bool Press();
};

}  // namespace platform
