#pragma once
// One slow ball: homes flat on its target for destroyTime seconds and hurts the character that
// touches it at most once per ticTime; it is not used up by a hit.
#include "platform/Math.h"
#include "platform/Object.h"
#include "skills/mob/SinglePlayMobHazard.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlayMobSkillSlowBall;

class SinglePlayMobSlowBall : public SinglePlayMobHazard {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobSlowBall";

    void Init(SinglePlayMobSkillSlowBall* skill, platform::GameObject* followed);
    void Proc();
    // The end of the ball, with its effect.
    void Destroy();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider& other) override;

    float speed = 1;
    float destroyTime = 15;
    float curDestroyTime = 0;
    SinglePlayMobSkillSlowBall* skillSlowBall = nullptr;
    platform::Handle<platform::GameObject> target;
    platform::Vector3 dir{};
    bool canAttack = true;
    float ticTime = 0.33f;
    float curTicTime = 0;
    SinglePlayer* player = nullptr;

private:
    void Attack();
};

}  // namespace tqv
