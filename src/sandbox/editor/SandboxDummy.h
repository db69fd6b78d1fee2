#pragma once
// A target for the test body: follows its target on the navigation surface, takes hits, and is
// removed a moment after its hit points run out.
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class NavMeshAgent;
class Transform;
}  // namespace platform

namespace tqv {

class SandboxDummy : public platform::Component {
public:
    platform::NavMeshAgent* agent = nullptr;
    platform::Transform* target = nullptr;
    float distToTarget = 1;
    float hp = 2;
    float curHp = 0;
    bool isDie = false;
    float waitDestroyTime = 1;
    float curWaitDestroyTime = 0;

    void SetTarget(platform::Transform* followed);
    // Takes the damage and is pushed by the offset.
    void Hit(float damage, platform::Vector3 knockback);

    void Awake() override;
    void Update() override;
};

}  // namespace tqv
