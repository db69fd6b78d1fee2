#pragma once
// Alpha and interaction switch for a whole subtree: a group that is not interactable blocks every
// selectable below it.
#include "platform/Component.h"

namespace platform {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace platform
