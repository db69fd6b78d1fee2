#pragma once
// A robot bomb: flies on the bomb's arc to its landing point, then walks to its target while the
// target's object is active, facing its way, and blows up like the bomb when its fuse has burnt.
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace platform {
class Animator;
}  // namespace platform

namespace tqv {

class SinglePlaySkillRobotBomb;

class SinglePlayRobotBomb : public CooldownProjectile {
public:
    static constexpr const char* kSound = "Single_Skill_RobotBomb";
    static constexpr const char* kBlastSound = "Single_Skill_Bomb_03";

    void Init(SinglePlaySkillRobotBomb* launcher, float fuse, const platform::Vector3& start,
              const platform::Vector3& end, platform::Transform* target);
    void Update() override;
    // The effect, the blast, then back to the pool.
    void Explosion();
    void AttackByDamageAll();
    void OnCollideBegin(platform::Collider&) override {}
    void OnCollideEnd(platform::Collider&) override {}

    std::string explosionEff = "Explosion";
    // Share of the fuse spent in flight.
    float RobotBombSpeed = 0.5f;
    float RobotBombDelay = 0;
    SinglePlaySkillRobotBomb* singlePlaySkillRobotBomb = nullptr;
    platform::SphereCollider* sphereTrigger = nullptr;
    float curRobotBombDelay = 0;
    platform::Vector3 startPos{};
    platform::Vector3 endPos{};
    platform::Vector3 centerPos{};
    platform::Handle<platform::GameObject> target;
    bool isMove = true;
    platform::Animator* animator = nullptr;
    platform::Vector3 moveDir{};
    platform::Vector3 flipScale{};
    float robotBombMoveSpeed = 2;

protected:
    void OnDestroyed() override;

private:
    void Walk(float dt);
};

}  // namespace tqv
