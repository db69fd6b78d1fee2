/*
 * Supplies one spawn sound for every strike, kept static because a reference is returned.
 */
#include "skills/player/beat/SinglePlaySkillExcalibur.h"

namespace tqv {

const std::string& SinglePlaySkillExcalibur::SpawnSound(int) const {
    static const std::string sound = kSpawnSound;
    return sound;
}

}  // namespace tqv
