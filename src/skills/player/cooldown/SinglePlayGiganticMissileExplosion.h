#pragma once
// The gigantic missile's explosion: stands where the missile ended, hits each living mob once per
// entry with the full damage, breaks gold boxes, and after destroyTime goes back to the pool by
// itself, with its blast sound.
#include "skills/player/cooldown/MissileExplosion.h"

namespace tqv {

class SinglePlayGiganticMissileExplosion : public MissileExplosion {
public:
    static constexpr const char* kKey = "SinglePlayGiganticMissileExplosion";
    static constexpr const char* kSound = "Single_Skill_Bomb_03";

    SinglePlayGiganticMissileExplosion() : MissileExplosion(kKey) {}

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
