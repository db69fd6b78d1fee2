/*
 * Plays an entry only when the reported moment equals its Type: Excute directly on the UI channel,
 * Execute through the throttled PlayOneShotSFX.
 */
#include "framework/SoundInterface.h"

#include "framework/SoundManager.h"

namespace tqv {

void SoundInterface::Excute(SoundTriggerType type) const {
    if (Type == type)
        SoundManager::PlayOneShot(SoundManager::ChannelType::UI, Key);
}

void SoundInterface::Execute(SoundTriggerType type, platform::Vector3 position,
                             platform::Transform* transform) const {
    if (Type == type)
        SoundManager::PlayOneShotSFX(Key, position, transform);
}

}  // namespace tqv
