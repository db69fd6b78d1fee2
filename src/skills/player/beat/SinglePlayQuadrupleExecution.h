#pragma once
// A shadow clone of the quadruple execution: dressed in the character's worn gear, it dashes Range
// along the facing in moveTime, strikes on the spot for the launcher's Duration (showing its strike
// effects in turn, one every effectTime), then homes back onto the character and ends on reaching
// it. It hurts every mob that comes into contact.
#include <vector>

#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlaySkillQuadrupleExecution;

class SinglePlayQuadrupleExecution : public Projectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Sword06";
    static constexpr const char* kStrikeSound = "Single_Skill_QuadrupleExecution_02";
    // Distance to the character at which a returning clone ends.
    static constexpr float kArrivalDistance = 0.3f;

    void Init(SinglePlaySkillQuadrupleExecution* launcher, const platform::Vector3& facing);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    bool IsReturn() const { return isReturn; }
    // The strike effect shown now; none before the first and after Init.
    int ShownEffect() const { return idxEff; }

    float speed = 0;
    float destroyTime = 0;
    float waitTime = 0;
    float curEffTime = 0;
    float effectTime = 0.1f;
    float moveTime = 0.1f;
    float curDestroyTime = 0;
    float curWaitTime = 0;
    SinglePlaySkillQuadrupleExecution* skillQuadrupleExecution = nullptr;
    // The clone's skeleton figure.
    platform::GameObject* goSkeleton = nullptr;
    platform::Vector3 dir{};
    bool isReturn = false;
    std::vector<platform::GameObject*> goEffects;
    int idxEff = -1;

protected:
    void OnDestroyed() override;

private:
    void Dress();
    void ShowNextEffect();
};

}  // namespace tqv
