#pragma once
// The robot bomb ring: as the bomb ring, with RobotBombDelay between the bombs, and each bomb given a
// random target of its own, which it walks to once landed until its fuse has burnt.
#include "skills/player/cooldown/BombRing.h"

namespace tqv {

class SinglePlaySkillRobotBomb : public BombRing {
public:
    static constexpr const char* kBombKey = "SinglePlayRobotBomb";

    float RobotBombDelay = 0.1f;

protected:
    float BombDelay() const override { return RobotBombDelay; }
    platform::Transform* ThrowTo(const platform::Vector3& start, const platform::Vector3& end,
                                 platform::Transform* target) override;
};

}  // namespace tqv
