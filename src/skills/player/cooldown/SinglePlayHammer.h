#pragma once
// The thunder hammer: flies straight from beside the character towards the point it was aimed at,
// piercing every mob on its way.
#include "skills/player/cooldown/HammerProjectile.h"

namespace tqv {

class SinglePlaySkillHammer;

class SinglePlayHammer : public HammerProjectile {
public:
    void Init(SinglePlaySkillHammer* launcher, const platform::Vector3& targetPos);
    void Proc() override;

    SinglePlaySkillHammer* skillHammer = nullptr;

protected:
    bool PlaysHitSound() const override { return true; }
};

}  // namespace tqv
