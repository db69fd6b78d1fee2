#pragma once
// The stone hammer: at each attack beat Count hammer strikes on the ground ahead of the character,
// 0.1 s apart.
#include <string>

#include "skills/player/beat/PlacedStrikeLauncher.h"
#include "skills/player/beat/SinglePlayStoneHammer.h"

namespace tqv {

class SinglePlaySkillStoneHammer : public PlacedStrikeLauncher<SinglePlayStoneHammer> {
public:
    static constexpr const char* kStrikeKey = "SinglePlayStoneHammer";
    static constexpr const char* kSpawnSound = "Single_Skill_StoneHammer";

    SinglePlaySkillStoneHammer() : PlacedStrikeLauncher(kStrikeKey) {}

protected:
    const std::string& SpawnSound(int strike) const override;
};

}  // namespace tqv
