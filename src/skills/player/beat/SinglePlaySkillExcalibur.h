#pragma once
// The excalibur: at each attack beat Count flaming slashes placed ahead of the character, 0.1 s
// apart.
#include <string>

#include "skills/player/beat/PlacedStrikeLauncher.h"
#include "skills/player/beat/SinglePlayExcalibur.h"

namespace tqv {

class SinglePlaySkillExcalibur : public PlacedStrikeLauncher<SinglePlayExcalibur> {
public:
    static constexpr const char* kStrikeKey = "SinglePlayExcalibur";
    static constexpr const char* kSpawnSound = "Single_Skill_FlameScratch";

    SinglePlaySkillExcalibur() : PlacedStrikeLauncher(kStrikeKey) {}

protected:
    const std::string& SpawnSound(int strike) const override;
};

}  // namespace tqv
