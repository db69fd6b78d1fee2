/*
 * Moves a pickup through its rigid body once a unit has been set as its target. Place has to come
 * first, because it resets the state, fetches the rigid body and works out the braking per step.
 * SetTarget then starts the motion, and StepMotion compares curBackTime with backTime to choose
 * between retreat and approach.
 */
#include "battle/PickupMotion.h"

#include "battle/SinglePlayer.h"
#include "framework/TagKey.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"

namespace tqv {

SinglePlayer* PickupMotion::PickupSphereOwner(const platform::Collider& other) {
    const platform::GameObject& sphere = other.gameObject();
    if (!sphere.CompareTag(TagKey::PlayerExp))
        return nullptr;
    const platform::Transform* parent = sphere.transform().Parent();
    return parent ? parent->gameObject().GetComponent<SinglePlayer>() : nullptr;
}

SinglePlayer* PickupMotion::Target() const {
    return singlePlayer.Get();
}

void PickupMotion::SetTarget(SinglePlayer* target) {
    // A null target is ignored, so the current target and motion stay as they are.
    if (!target)
        return;
    singlePlayer = platform::Handle<SinglePlayer>(target);
    isMove = true;
}

void PickupMotion::Place(platform::Component& self, const platform::Vector3& pos) {
    self.transform().SetPosition(pos);
    singlePlayer = nullptr;
    isMove = false;
    isBack = false;
    curBackTime = 0;
    speed = 10;
    const float step = platform::Time::FixedDeltaTime();
    // The retreat starts at speed 10 and loses backAcc per step: a backTime of 0.4 with steps of
    // 0.02 gives 20 steps, so 10 / 20 = 0.5. The check avoids dividing by zero.
    backAcc = backTime > 0 && step > 0 ? 10 / (backTime / step) : 10;
    rigidbody = self.GetComponent<platform::Rigidbody>();
}

bool PickupMotion::StepMotion(float dt) {
    SinglePlayer* target = singlePlayer.Get();
    if (!isMove || !rigidbody || !target)
        return false;
    const platform::Vector3 position = rigidbody->transform().Position();
    const platform::Vector3 toTarget = (target->transform().Position() - position).Normalized();
    if (curBackTime <= backTime) {
        curBackTime += dt;
        rigidbody->MovePosition(position - toTarget * (dt * speed));
        if (speed > 0)
            speed = speed - backAcc > 0 ? speed - backAcc : 0;
        return true;
    }
    isBack = true;
    rigidbody->MovePosition(position + toTarget * (dt * speed));
    if (speed <= maxSpeed)
        speed += acc;
    return true;
}

}  // namespace tqv
