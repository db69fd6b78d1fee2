#pragma once
// The bomb ring: when the cooldown is due and the run has any mob or gold box, Count bombs thrown
// from where the character stands onto a ring of radius Range around that point, bombDelay apart
// (all at once when it is 0). The bombs run by themselves: clearing the skill leaves them alone.
#include "skills/player/cooldown/BombRing.h"

namespace tqv {

class SinglePlaySkillBomb : public BombRing {
public:
    static constexpr const char* kBombKey = "SinglePlayBomb";

    float bombDelay = 0.1f;

protected:
    float BombDelay() const override { return bombDelay; }
    platform::Transform* ThrowTo(const platform::Vector3& start, const platform::Vector3& end,
                                 platform::Transform* target) override;
};

}  // namespace tqv
