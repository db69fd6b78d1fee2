/*
 * Picks the spawn sound at random from three static strings, whatever the strike index.
 */
#include "skills/player/beat/SinglePlaySkillKnife.h"

#include "platform/Random.h"

namespace tqv {

const std::string& SinglePlaySkillKnife::SpawnSound(int) const {
    static const std::string sounds[] = {soundKeys[0], soundKeys[1], soundKeys[2]};
    return sounds[platform::Random::Engine().Range(0, 3)];
}

}  // namespace tqv
