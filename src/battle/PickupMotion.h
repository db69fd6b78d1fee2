#pragma once
// The motion shared by the orbs and the other pickups: lying still until a unit's pickup sphere
// touches them, then a short spring-back away from the unit that slows to 0 at the end of
// backTime, then a flight toward the unit whose speed grows by acc each physics step up to
// maxSpeed. The rigid body is moved by position, so a step allocates nothing.
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class Collider;
class Component;
class Rigidbody;
}  // namespace platform

namespace tqv {

class SinglePlayer;

class PickupMotion {
public:
    // The unit whose pickup sphere (tag "PlayerExp", a child of the unit) the collider is; none else.
    static SinglePlayer* PickupSphereOwner(const platform::Collider& other);

    void SetTarget(SinglePlayer* target);
    SinglePlayer* Target() const;

    platform::Handle<SinglePlayer> singlePlayer;
    bool isMove = false;
    bool isBack = false;
    float backTime = 0.4f;
    float curBackTime = 0;
    float speed = 10;
    float maxSpeed = 20;
    float acc = 1;
    float backAcc = 0.2f;
    platform::Rigidbody* rigidbody = nullptr;

protected:
    // Placement: lying at pos, the motion back to its start values, the own rigid body taken.
    void Place(platform::Component& self, const platform::Vector3& pos);
    // One physics step of dt seconds while moving; false when there is nothing to move.
    bool StepMotion(float dt);
};

}  // namespace tqv
