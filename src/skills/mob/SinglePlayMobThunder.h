#pragma once
// A map-wide lightning strike that spares one safe square.
#include "skills/mob/SinglePlayMobStrike.h"

namespace tqv {

class SinglePlayMobSkillThunder;

class SinglePlayMobThunder : public SinglePlayMobStrike {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobThunder";

    // The common start, with the safe-square marker at safeCenter; the square spans five times
    // the marker's world scale each way from it (its y for the ground's z).
    void Init(SinglePlayMobSkillThunder* skill, const platform::Vector3& center,
              const platform::Vector3& scale, const platform::Vector3& safeCenter);
    // Whether a ground point lies in the safe square, bounds included.
    bool InSafeZone(const platform::Vector3& point) const;

    platform::GameObject* goSafeZoneEffect = nullptr;
    platform::Vector2 safeStartPos{};
    platform::Vector2 safeEndPos{};

    SinglePlayMobSkillThunder* skillThunder = nullptr;

protected:
    bool Spares(const SinglePlayer& player) const override;
    float Damage() const override;
    void LeaveSkill() override;
    const char* PoolKey() const override { return kPoolKey; }
};

}  // namespace tqv
