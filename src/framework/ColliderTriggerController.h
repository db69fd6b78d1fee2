#pragma once
// Hands the trigger contacts of its object to the callback lists: the physics layer calls
// OnTriggerEnter / OnTriggerExit with the other collider when a contact begins / ends.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Physics.h"

namespace tqv {

class ColliderTriggerController : public platform::Component, public platform::TriggerListener {
public:
    platform::Event<platform::Collider*> triggerEnterCallbacks;
    platform::Event<platform::Collider*> triggerExitCallbacks;

    void OnTriggerEnter(platform::Collider& other) override { triggerEnterCallbacks.Invoke(&other); }
    void OnTriggerExit(platform::Collider& other) override { triggerExitCallbacks.Invoke(&other); }
};

}  // namespace tqv
