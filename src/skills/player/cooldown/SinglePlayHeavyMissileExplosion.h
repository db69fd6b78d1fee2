#pragma once
// The heavy missile's explosion: stands where the missile burst, hits each living mob once per entry
// with the full damage, breaks gold boxes, and after destroyTime goes back to the pool by itself.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillHeavyMissile;
class SinglePlayer;

class SinglePlayHeavyMissileExplosion : public CooldownProjectile {
public:
    static constexpr const char* kKey = "SinglePlayHeavyMissileExplosion";
    static constexpr const char* kSound = "Single_Skill_Bomb_03";

    void Init(SinglePlaySkillHeavyMissile* launcher, SinglePlayer* owner, const platform::Vector3& pos);
    void Update() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    // Template value only.
    float destroyTime = 0;
    float curDestroyTime = 0;
    SinglePlaySkillHeavyMissile* singlePlaySkillHeavyMissile = nullptr;
    SinglePlayer* owner = nullptr;

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
