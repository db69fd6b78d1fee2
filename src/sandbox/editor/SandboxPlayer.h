#pragma once
// The sandbox's test body: walks with the arrow keys, jumps with Space, and with Left Control hits
// the dummies in its attack range, pushing them away. Gravity pulls it; it stands on whatever
// collider lies under its feet.
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace tqv {

class SandboxPlayer : public platform::Component {
public:
    float speed = 5;
    float jumpPower = 300;
    platform::KeyCode inputJumpKey = platform::KeyCode::Space;
    bool isJumping = false;
    platform::Transform* atkRange = nullptr;
    platform::Vector3 atkDir{0, 0, 1};
    float atkDelay = 0.5f;
    float curAtkDelay = 0;
    bool canAtk = true;
    float knockbackDist = 0.5f;
    float atk = 1;
    float atkRadius = 1;
    platform::Rigidbody* _rigidbody = nullptr;

    void RemoveAllVelocity();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Attack();
};

}  // namespace tqv
