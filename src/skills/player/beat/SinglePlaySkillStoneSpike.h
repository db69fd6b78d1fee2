#pragma once
// The stone spike: at each attack beat Count rows of spikes on the ground ahead of the character,
// 0.1 s apart; the first row of a volley makes the sound.
#include <string>

#include "skills/player/beat/PlacedStrikeLauncher.h"
#include "skills/player/beat/SinglePlayStoneSpike.h"

namespace tqv {

class SinglePlaySkillStoneSpike : public PlacedStrikeLauncher<SinglePlayStoneSpike> {
public:
    static constexpr const char* kStrikeKey = "SinglePlayStoneSpike";
    static constexpr const char* kSpawnSound = "Single_Skill_StoneSpike";

    SinglePlaySkillStoneSpike() : PlacedStrikeLauncher(kStrikeKey) {}

protected:
    const std::string& SpawnSound(int strike) const override;
};

}  // namespace tqv
