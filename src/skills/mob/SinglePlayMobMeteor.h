#pragma once
// One meteor: a disc warning for limitTime, then its fall animation, whose events hurt the
// character under it at the impact and return the meteor to the pool at the end.
#include <string>

#include "platform/Animator.h"
#include "skills/mob/SinglePlayMobHazard.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlayMobSkillMeteor;

class SinglePlayMobMeteor : public SinglePlayMobHazard, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobMeteor";
    static constexpr const char* kFallTrigger = "Eff_on";
    // The animator's states: waiting, and the fall with its two events.
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kFallState = "Fall";
    static constexpr const char* kImpactEvent = "AttackByDamageAll";
    static constexpr const char* kEndEvent = "EndAnim";

    void Init(SinglePlayMobSkillMeteor* skill, const platform::Vector3& point);
    void Update() override;
    // The impact: the character under the meteor is hurt.
    void AttackByDamageAll();
    // The end of the fall: back to the pool.
    void EndAnim();
    void Destroy();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider& other) override;
    void OnAnimationEvent(const std::string& eventName) override;

    platform::Animator* animMeteor = nullptr;
    platform::GameObject* goIndicatorRange = nullptr;
    platform::GameObject* goIndicator = nullptr;
    SinglePlayMobSkillMeteor* skillMeteor = nullptr;
    SinglePlayer* hitPlayer = nullptr;
    bool isActive = false;
    float limitTime = 0;
    float curLimitTime = 0;
};

}  // namespace tqv
