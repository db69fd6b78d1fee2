#pragma once
// The robot bomb ring: as the bomb ring, with RobotBombDelay between the bombs, and each bomb given a
// random target of its own, which it walks to once landed until its fuse has burnt.
#include "battle/PlayerSkill.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace tqv {

class SinglePlaySkillRobotBomb : public PlayerSkill {
public:
    static constexpr const char* kBombKey = "SinglePlayRobotBomb";
    static constexpr const char* kLaunchSound = "Single_Skill_Bomb";

    void MakeSkill() override;
    // The whole ring in one frame.
    void MakeRobotBomb();

    float RobotBombDelay = 0.1f;

private:
    platform::Routine MakeRobotBombDelay();
    // One bomb of the ring from the throw point; false when the run has no target at all.
    bool ThrowBomb(int index, const platform::Vector3& throwPoint);
    platform::Vector3 ThrowPoint() const;
};

}  // namespace tqv
