#pragma once
// The heavy missile's explosion: stands where the missile burst, hits each living mob once per entry
// with the full damage, breaks gold boxes, and after destroyTime goes back to the pool by itself.
#include "skills/player/cooldown/MissileExplosion.h"

namespace tqv {

class SinglePlayHeavyMissileExplosion : public MissileExplosion {
public:
    static constexpr const char* kKey = "SinglePlayHeavyMissileExplosion";
    static constexpr const char* kSound = "Single_Skill_Bomb_03";

    SinglePlayHeavyMissileExplosion() : MissileExplosion(kKey) {}
};

}  // namespace tqv
