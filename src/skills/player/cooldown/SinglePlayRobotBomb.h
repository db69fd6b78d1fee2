#pragma once
// A robot bomb: flies on the bomb's arc to its landing point, then walks to its target while the
// target's object is active, facing its way, and blows up like the bomb when its fuse has burnt.
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "skills/player/cooldown/ArcBomb.h"

namespace platform {
class Animator;
}  // namespace platform

namespace tqv {

class SinglePlaySkillRobotBomb;

class SinglePlayRobotBomb : public ArcBomb {
public:
    static constexpr const char* kSound = "Single_Skill_RobotBomb";

    SinglePlayRobotBomb();

    void Init(SinglePlaySkillRobotBomb* launcher, float fuse, const platform::Vector3& start,
              const platform::Vector3& end, platform::Transform* target);
    void Explosion() override;
    void AttackByDamageAll();

    platform::Handle<platform::GameObject> target;
    bool isMove = true;
    platform::Animator* animator = nullptr;
    platform::Vector3 moveDir{};
    platform::Vector3 flipScale{};
    float robotBombMoveSpeed = 2;

protected:
    void Step(float dt) override;

private:
    void Walk(float dt);
};

}  // namespace tqv
