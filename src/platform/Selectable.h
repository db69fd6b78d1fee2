#pragma once
// Base of the widgets a player acts on.
#include "platform/Component.h"

namespace platform {

class Selectable : public Component {
public:
    bool interactable = true;
    // The player can act on it: interactable and enabled, its object active in the hierarchy, and no
    // enabled CanvasGroup on its object or above it has interactable off.
    bool IsInteractable() const;
};

}  // namespace platform
