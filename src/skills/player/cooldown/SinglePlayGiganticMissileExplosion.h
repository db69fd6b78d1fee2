#pragma once
// The gigantic missile's explosion: stands where the missile ended, hits each living mob once per
// entry with the full damage, breaks gold boxes, and after destroyTime goes back to the pool by itself.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillGiganticMissile;
class SinglePlayer;

class SinglePlayGiganticMissileExplosion : public CooldownProjectile {
public:
    static constexpr const char* kKey = "SinglePlayGiganticMissileExplosion";
    static constexpr const char* kSound = "Single_Skill_Bomb_03";

    void Init(SinglePlaySkillGiganticMissile* launcher, SinglePlayer* owner, const platform::Vector3& pos);
    void Update() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    // Template value only.
    float destroyTime = 0;
    float curDestroyTime = 0;
    SinglePlaySkillGiganticMissile* singlePlaySkillGiganticMissile = nullptr;
    SinglePlayer* owner = nullptr;

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
