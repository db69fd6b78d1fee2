#pragma once
// Claw scratches at the skill's reach toward the buddy's target, Delay apart, each with one of the
// scratch sounds drawn at random.
#include <array>
#include <string>

#include "skills/buddy/BuddyLauncher.h"

namespace tqv {

class BuddySkillFireScratch : public BuddyLauncher {
public:
    static constexpr const char* kScratchKey = "BuddyFireScratch";

    BuddySkillFireScratch() : BuddyLauncher(kScratchKey) {}

    void Active() override;

    std::array<std::string, 3> soundKeys{"Single_Skill_FireScratch", "Single_Skill_FireScratch_02",
                                         "Single_Skill_FireScratch_03"};
    float Delay = 0.1f;

protected:
    bool MakeShot(int index, Mob& target) override;
    float ShotDelay() const override { return Delay; }
};

}  // namespace tqv
