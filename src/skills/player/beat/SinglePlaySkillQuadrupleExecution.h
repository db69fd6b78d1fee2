#pragma once
// The quadruple execution: at each attack beat Count shadow clones of the character in one frame,
// all from the same point along the same facing; the first makes the sound.
#include "skills/player/BeatLauncher.h"

namespace tqv {

class SinglePlaySkillQuadrupleExecution : public BeatLauncher {
public:
    static constexpr const char* kCloneKey = "SinglePlayQuadrupleExecution";
    static constexpr const char* kSpawnSound = "Single_Skill_QuadrupleExecution";

    SinglePlaySkillQuadrupleExecution() : BeatLauncher(kCloneKey) {}

    void Active() override;
};

}  // namespace tqv
