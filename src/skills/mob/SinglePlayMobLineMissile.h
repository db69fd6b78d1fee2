#pragma once
// One line missile: runs its waypoints leg by leg, pausing at each, and ends after the last;
// bursts on the character or on a blocking projectile of the player.
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "skills/mob/SinglePlayMobHazard.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlayMobSkillLineMissile;

class SinglePlayMobLineMissile : public SinglePlayMobHazard {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobLineMissile";

    // A waypoint: a fixed point, or an object read where it is at the moment.
    struct MissileTarget {
        explicit MissileTarget(const platform::Vector3& at) : pos(at) {}
        explicit MissileTarget(platform::GameObject* object) : trans(object) {}
        platform::Vector3 GetPos() const;

        platform::Vector3 pos{};
        platform::Handle<platform::GameObject> trans;
    };

    // With fewer than two waypoints the missile ends at once.
    void Init(SinglePlayMobSkillLineMissile* skill, std::vector<MissileTarget> waypoints, float wait);
    void Proc();
    void Destroy();
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;

    float speed = 10;
    float curDistance = 0;
    float distance = 0;
    float waitTime = 0;
    float curWaitTime = 0;
    SinglePlayMobSkillLineMissile* skillLineMissile = nullptr;
    std::vector<MissileTarget> targets;
    int targetIndex = 0;
    platform::Vector3 startPos{};
    platform::Vector3 endPos{};

private:
    void BeginLeg(int from);
};

}  // namespace tqv
