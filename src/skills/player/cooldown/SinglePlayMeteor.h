#pragma once
// A meteor placed on its target: its animation calls AttackByDamageAll at the impact and EndAnim
// at its end, which returns the meteor to the pool. Until the impact it collects the colliders
// that enter its strike volume.
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillMeteor;

class SinglePlayMeteor : public CooldownProjectile, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kStartTrigger = "Eff_on";
    static constexpr const char* kImpactEvent = "AttackByDamageAll";
    static constexpr const char* kEndEvent = "EndAnim";

    void Init(SinglePlaySkillMeteor* launcher, const platform::Vector3& position);
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider& other) override;
    // The mobs behind the colliders still inside the strike volume, in order of entry.
    const std::vector<Mob*>& GetHitMobs();
    void AttackByDamageAll();
    void EndAnim();

    void OnAnimationEvent(const std::string& eventName) override;

    platform::Animator* animMeteor = nullptr;
    SinglePlaySkillMeteor* singlePlaySkillMeteor = nullptr;

private:
    std::vector<platform::Handle<platform::Collider>> collsInRange;
    std::vector<Mob*> hitMobs_;
};

}  // namespace tqv
