/*
 * Declares a strike that keeps a pointer to the skill it belongs to. The base class reaches its
 * damage, its leaving step and its pool key through the three protected overrides.
 */
#pragma once
// One strip of a striped lightning strike.
#include "skills/mob/SinglePlayMobStrike.h"

namespace tqv {

class SinglePlayMobSkillThunderLine;

class SinglePlayMobThunderLine : public SinglePlayMobStrike {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobThunderLine";

    void Init(SinglePlayMobSkillThunderLine* skill, const platform::Vector3& center,
              const platform::Vector3& scale);

    SinglePlayMobSkillThunderLine* skillThunder = nullptr;

protected:
    float Damage() const override;
    void LeaveSkill() override;
    const char* PoolKey() const override { return kPoolKey; }
};

}  // namespace tqv
