#pragma once
// The aqua wave's lob of water: flies over everything to its landing point in the launcher's
// Duration and there turns into a tornado. Its template carries no contact volume: it touches
// nothing on the way.
#include "platform/AnimationCurve.h"
#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class SinglePlaySkillAquaWave;

class SinglePlayAquaWave : public Projectile {
public:
    static constexpr const char* kTornadoKey = "SinglePlayAquaWaveTornado";
    static constexpr const char* kTornadoSound = "Single_Skill_AquaWaveTornado";

    void Init(SinglePlaySkillAquaWave* launcher, const platform::Vector3& target,
              const platform::AnimationCurve& curve);
    void Proc() override;
    // The tornado at the wave's point, then the end of the wave.
    void Explosion();
    void OnCollideBegin(platform::Collider&) override {}
    void OnCollideEnd(platform::Collider&) override {}

    float destroyTime = 0;
    float curDestroyTime = 0;
    SinglePlaySkillAquaWave* skillAquaWave = nullptr;
    platform::Vector3 startPos{};
    platform::Vector3 targetPos{};
    float offsetY = 0.125f;
    const platform::AnimationCurve* animationCurve = nullptr;

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
