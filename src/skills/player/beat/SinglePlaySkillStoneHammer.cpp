/*
 * Supplies the same spawn sound for every strike, from a static string that outlives the returned
 * reference.
 */
#include "skills/player/beat/SinglePlaySkillStoneHammer.h"

namespace tqv {

const std::string& SinglePlaySkillStoneHammer::SpawnSound(int) const {
    static const std::string sound = kSpawnSound;
    return sound;
}

}  // namespace tqv
