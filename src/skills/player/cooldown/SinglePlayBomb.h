#pragma once
// A bomb of the bomb ring: flies on a high arc from the throw point to its landing point in the first
// bombSpeed share of its fuse, rests there, and when the fuse has burnt blows up, hitting every mob
// and breaking every gold box in its blast sphere. Runs on its own frame update.
#include "skills/player/cooldown/ArcBomb.h"

namespace tqv {

class SinglePlaySkillBomb;

class SinglePlayBomb : public ArcBomb {
public:
    static constexpr const char* kSound = "Single_Skill_Bomb_02";

    SinglePlayBomb();

    void Init(SinglePlaySkillBomb* launcher, float fuse, const platform::Vector3& start,
              const platform::Vector3& end);
    void Explosion() override;
    void AttackByDamageAll();

protected:
    void Step(float dt) override;
};

}  // namespace tqv
