/*
 * Gives the spawn sound to strike 0 and an empty string to the later ones.
 */
#include "skills/player/beat/SinglePlaySkillStoneSpike.h"

namespace tqv {

const std::string& SinglePlaySkillStoneSpike::SpawnSound(int strike) const {
    static const std::string sound = kSpawnSound;
    static const std::string none;
    return strike == 0 ? sound : none;
}

}  // namespace tqv
