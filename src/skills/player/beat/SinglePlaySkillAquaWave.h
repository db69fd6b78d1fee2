#pragma once
// The aqua wave: at each attack beat Count lobs of water, Delay apart (all in one frame when Delay
// is 0), each at the nearest target in the skill's cone no nearer than minRange; every lob turns
// into a tornado where it lands. The volley ends at the first lob that finds no target.
#include "platform/AnimationCurve.h"
#include "platform/Routine.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

class SinglePlaySkillAquaWave : public BeatLauncher {
public:
    static constexpr const char* kWaveKey = "SinglePlayAquaWave";
    static constexpr const char* kSpawnSound = "Single_Skill_WaterBubble";

    SinglePlaySkillAquaWave() : BeatLauncher(kWaveKey) {}

    void Active() override;

    platform::AnimationCurve animationCurve;
    float Delay = 0.2f;
    float minRange = 2;

private:
    platform::Routine MakeAquaWaveDelay();
    void MakeAquaWave();
    // One lob; false when there is no target.
    bool MakeWave(int index);
};

}  // namespace tqv
