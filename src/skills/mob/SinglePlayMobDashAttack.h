#pragma once
// The dash's warning: a mark from the mob toward the dash's end point and a bar filling over the
// warning time. Setting it up stops the mob and arms the dash that follows.
#include "platform/Math.h"
#include "skills/mob/SinglePlayMobHazard.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlayMobSkillDashAttack;

class SinglePlayMobDashAttack : public SinglePlayMobHazard {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobDashAttack";

    void Init(SinglePlayMobSkillDashAttack* skill);
    // Grows the bar until the warning time is up, then leaves.
    void Proc();
    void Destroy();

    // The point the mob dashes to, fixed when the warning appears.
    platform::Vector3 EndPoint() const { return endPoint_; }

    platform::GameObject* goIndicator = nullptr;
    platform::GameObject* goIndicatorRange = nullptr;
    platform::GameObject* goIndicatorFx = nullptr;
    SinglePlayMobSkillDashAttack* skillDashAttack = nullptr;
    float limitTime = 0;
    float curLimitTime = 0;

private:
    platform::Vector3 endPoint_{};
};

}  // namespace tqv
