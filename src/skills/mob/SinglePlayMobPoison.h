#pragma once
// One poison puddle: a disc warning for limitTime, then for duration a tick that hurts the
// character standing in it; a due tick waits for someone to step in.
#include "skills/mob/SinglePlayMobHazard.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlayMobSkillPoison;

class SinglePlayMobPoison : public SinglePlayMobHazard {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobPoison";

    void Init(SinglePlayMobSkillPoison* skill, const platform::Vector3& point);
    void Proc();
    void Destroy();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider& other) override;

    platform::GameObject* goIndicatorRange = nullptr;
    platform::GameObject* goIndicator = nullptr;
    platform::GameObject* goIndicatorFx = nullptr;
    platform::GameObject* goEffect = nullptr;
    SinglePlayMobSkillPoison* skillPoison = nullptr;
    SinglePlayer* hitPlayer = nullptr;
    bool isActive = false;
    float limitTime = 0;
    float curLimitTime = 0;
    // Seconds since the last tick, and the tick period.
    float ticTime = 0;
    float curTicTime = 0;
    float duration = 0;
    float curDuration = 0;

private:
    void AttackByDamageAll();
};

}  // namespace tqv
