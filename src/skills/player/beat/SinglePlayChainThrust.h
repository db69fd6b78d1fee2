#pragma once
// One chain of the chain thrust: shoots out from the character to Range in destroyTime, pauses
// waitTime at full length, then retracts in destroyTime to wherever the character is and ends.
// It hurts every mob that comes into contact on the way, and is drawn from its tip to the
// character.
#include <array>
#include <string>

#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class SinglePlaySkillChainThrust;

class SinglePlayChainThrust : public Projectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Sword06";

    void Init(SinglePlaySkillChainThrust* launcher, const platform::Vector3& direction);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    // The two ends of the drawn chain: the tip, then the character.
    const std::array<platform::Vector3, 2>& LinePositions() const { return linePositions; }
    bool IsReturn() const { return isReturn; }

    float destroyTime = 0;
    std::string hitEffectKey;
    float waitTime = 0.1f;
    float curDestroyTime = 0;
    float curWaitTime = 0;
    SinglePlaySkillChainThrust* skillChainThrust = nullptr;
    platform::Vector3 dir{};
    bool isReturn = false;
    platform::Vector3 lineOffset{0, 0.2f, 0};
    platform::Vector3 oriPos{};

protected:
    void OnDestroyed() override;

private:
    std::array<platform::Vector3, 2> linePositions{};
};

}  // namespace tqv
