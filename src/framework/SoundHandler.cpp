/*
 * Plays the key at this object's position without a parent to follow.
 */
#include "framework/SoundHandler.h"

#include "framework/SoundManager.h"
#include "platform/GameObject.h"

namespace tqv {

void SoundHandler::PlaySound(const std::string& key) {
    SoundManager::PlayOneShotSFX(key, transform().Position());
}

}  // namespace tqv
