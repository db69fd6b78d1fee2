#pragma once
// The chain thrust: at each attack beat a fan of Count chains along the character's facing, delay
// apart (all in one frame when delay is 0); chain i turns from the facing by fanAngle / Count
// times (i + 1) / 2, to alternating sides, so chain 0 points straight ahead.
#include "platform/Math.h"
#include "platform/Routine.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

class SinglePlaySkillChainThrust : public BeatLauncher {
public:
    static constexpr const char* kChainKey = "SinglePlayChainThrust";
    static constexpr const char* kSpawnSound = "Single_Skill_ChainThrust";

    SinglePlaySkillChainThrust() : BeatLauncher(kChainKey) {}

    // Degrees chain index turns from the facing in a fan of chains over fanDegrees.
    static float FanOffset(int index, float chains, float fanDegrees);

    void Active() override;

    float delay = 0.1f;
    float fanAngle = 45;

private:
    platform::Routine MakeChainThrustDelay();
    void MakeChainThrust();
    void MakeChain(const platform::Vector3& facing, int index, float chains);
};

}  // namespace tqv
