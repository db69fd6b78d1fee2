#pragma once
// A lightning strike on a quarter or the centre of the map.
#include "skills/mob/SinglePlayMobStrike.h"

namespace tqv {

class SinglePlayMobSkillThunderQuarter;

class SinglePlayMobThunderQuarter : public SinglePlayMobStrike {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobThunderQuarter";

    void Init(SinglePlayMobSkillThunderQuarter* skill, const platform::Vector3& center,
              const platform::Vector3& scale);

    SinglePlayMobSkillThunderQuarter* skillThunder = nullptr;

protected:
    float Damage() const override;
    void LeaveSkill() override;
    const char* PoolKey() const override { return kPoolKey; }
};

}  // namespace tqv
