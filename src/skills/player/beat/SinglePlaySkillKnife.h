#pragma once
// The knife: at each attack beat Count slashes placed ahead of the character, 0.1 s apart, each
// with one of three slash sounds at random.
#include <string>

#include "skills/player/beat/PlacedStrikeLauncher.h"
#include "skills/player/beat/SinglePlayKnife.h"

namespace tqv {

class SinglePlaySkillKnife : public PlacedStrikeLauncher<SinglePlayKnife> {
public:
    static constexpr const char* kStrikeKey = "SinglePlayKnife";
    static constexpr const char* soundKeys[] = {"Single_Skill_FireScratch", "Single_Skill_FireScratch_02",
                                                "Single_Skill_FireScratch_03"};

    SinglePlaySkillKnife() : PlacedStrikeLauncher(kStrikeKey) {}

protected:
    const std::string& SpawnSound(int strike) const override;
};

}  // namespace tqv
