#pragma once
// The gigantic missile: flies flat and straight from beside the character towards the point it was
// aimed at, speeding up by a fixed step every frame up to a cap, hurts every mob inside it by a share
// of the damage at each tick, breaks gold boxes on its way and explodes when its flight time is over.
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillGiganticMissile;
class SinglePlayer;

class SinglePlayGiganticMissile : public CooldownProjectile {
public:
    void Init(SinglePlaySkillGiganticMissile* launcher, const platform::Vector3& targetPos);
    void Proc() override;
    void AttackByDamageAll();
    // Drops the dead mobs from the in-range set.
    void CheckMobs();
    // The explosion under the missile, then the end of its life.
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider& other) override;

    std::size_t MobsInRange() const { return moblsInRange.size(); }

    float maxSpeedRate = 2;
    // Added per frame, whatever the frame's length.
    float acc = 0.05f;
    float ticTime = 0.1f;
    float ticDamage = 0.1f;
    float curTicTime = 0;
    float destroyTime = 0;
    float curDestroyTime = 0;
    float curSpeed = 0;
    SinglePlaySkillGiganticMissile* skillGiganticMissile = nullptr;
    SinglePlayer* owner = nullptr;
    platform::Vector3 dir{};

protected:
    void OnDestroyed() override;

private:
    float RowSpeed() const;

    std::vector<platform::Handle<Mob>> moblsInRange;
};

}  // namespace tqv
