#pragma once
// Base of the missiles' explosions: stands where the missile ended, hits each living mob once per
// entry with the full damage, breaks gold boxes, and after destroyTime goes back to the pool by itself.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class PlayerSkill;
class SinglePlayer;

class MissileExplosion : public CooldownProjectile {
public:
    void Init(PlayerSkill* launcher, SinglePlayer* owner, const platform::Vector3& pos);
    void Update() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    // Template value only.
    float destroyTime = 0;
    float curDestroyTime = 0;
    SinglePlayer* owner = nullptr;

protected:
    explicit MissileExplosion(const char* poolKey) : poolKey_(poolKey) {}
    // Back to the pool of the explosion's key.
    void OnDestroyed() override;

private:
    const char* poolKey_;
    PlayerSkill* skill_ = nullptr;
};

}  // namespace tqv
