#pragma once
// A fan of Count chains. With a delay the fan follows the buddy's last move direction, one chain
// every delay seconds; without one the whole fan points at the buddy's target at once (and needs
// one). Chains alternate on either side of the middle: 0, +step, -step, +2 step, ... with
// step = fanAngle / Count.
#include "skills/buddy/BuddyLauncher.h"

namespace tqv {

class BuddySkillChainThrust : public BuddyLauncher {
public:
    static constexpr const char* kChainKey = "BuddyChainThrust";
    static constexpr const char* kLaunchSound = "Single_Skill_ChainThrust";

    BuddySkillChainThrust() : BuddyLauncher(kChainKey) {}

    void Active() override;
    // Degrees about the world up axis of chain index in a fan of that step.
    static float FanOffset(int index, float step);

    float delay = 0.1f;
    float fanAngle = 45;

private:
    void MakeChainThrust();
    platform::Routine MakeChainThrustDelay();
    // One chain along middle turned by the fan offset of index; false when none could be taken.
    bool MakeChain(int index, float step, const platform::Vector3& middle);
};

}  // namespace tqv
