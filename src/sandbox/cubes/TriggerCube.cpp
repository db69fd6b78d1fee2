/*
 * Connects a parent trigger to another object's contacts at Start and passes the bush state to the
 * animator.
 */
#include "sandbox/cubes/TriggerCube.h"

#include "framework/ColliderTriggerController.h"
#include "platform/Animator.h"

namespace tqv {

void TriggerCube::Start() {
    if (triggerType != TriggerType::Parent)
        return;
    platform::GameObject* heard = parentData.ParantTriggerCollision.Get();
    if (!heard)
        return;
    auto* forwarder = heard->AddComponent<ColliderTriggerController>();
    auto* body = heard->GetComponent<platform::Rigidbody>();
    if (!body)
        body = heard->AddComponent<platform::Rigidbody>();
    // Kinematic keeps forces and gravity from moving the heard object; a body it already had is
    // changed too.
    body->isKinematic = true;
    // The callbacks hold a handle instead of a bare pointer, so a contact heard after the cube is
    // gone does nothing.
    const auto self = platform::MakeHandle(this);
    forwarder->triggerEnterCallbacks.AddListener([self](platform::Collider* other) {
        if (TriggerCube* cube = self.Get())
            cube->CheckTriggerEnter(other);
    });
    forwarder->triggerExitCallbacks.AddListener([self](platform::Collider* other) {
        if (TriggerCube* cube = self.Get())
            cube->CheckTriggerExit(other);
    });
}

void TriggerCube::HideBushCube(bool isHide) {
    if (auto* anim = GetComponent<platform::Animator>())
        anim->SetBool("is_bush", isHide);
}

}  // namespace tqv
