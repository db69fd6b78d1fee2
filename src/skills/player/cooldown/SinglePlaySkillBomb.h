#pragma once
// The bomb ring: when the cooldown is due and the run has any mob or gold box, Count bombs thrown
// from where the character stands onto a ring of radius Range around that point, bombDelay apart
// (all at once when it is 0). The bombs run by themselves: clearing the skill leaves them alone.
#include "battle/PlayerSkill.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace tqv {

class SinglePlaySkillBomb : public PlayerSkill {
public:
    static constexpr const char* kBombKey = "SinglePlayBomb";
    static constexpr const char* kLaunchSound = "Single_Skill_Bomb";

    void MakeSkill() override;
    // The whole ring in one frame.
    void MakeBomb();

    float bombDelay = 0.1f;

private:
    platform::Routine MakeBombDelay();
    // One bomb of the ring from the throw point; false when the run has no target at all.
    bool ThrowBomb(int index, const platform::Vector3& throwPoint);
    platform::Vector3 ThrowPoint() const;
};

}  // namespace tqv
