#pragma once
// Hands the trigger contacts of its object to the callback lists: the physics layer calls
// OnTriggerEnter / OnTriggerExit with the other collider when a contact begins / ends.
#include "platform/Component.h"
#include "platform/Event.h"

namespace platform {
class Collider;
}

namespace tqv {

class ColliderTriggerController : public platform::Component {
public:
    platform::Event<platform::Collider*> triggerEnterCallbacks;
    platform::Event<platform::Collider*> triggerExitCallbacks;

    void OnTriggerEnter(platform::Collider* other) { triggerEnterCallbacks.Invoke(other); }
    void OnTriggerExit(platform::Collider* other) { triggerExitCallbacks.Invoke(other); }
};

}  // namespace tqv
