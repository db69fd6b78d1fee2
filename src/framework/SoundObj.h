#pragma once
// A pooled positional sound: placed at a point, it plays one clip once and follows its target.
#include "framework/SoundChannel.h"
#include "platform/AudioMixerGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace tqv {

class SoundObj : public platform::Component {
public:
    const platform::AudioMixerGroup* AudioMixerGroupSFX = nullptr;
    const platform::AudioMixerGroup* AudioMixerGroupUnit = nullptr;

    // Moves to the position, routes the output by channel, plays the clip once over whatever plays,
    // and from now on follows the target (none: stays put).
    void Build(SoundChannel channel, platform::AudioClip* clip, platform::Vector3 position,
               platform::Transform* target);
    void SetVolume(float volume);
    // Added on first use when the template carries none.
    platform::AudioSource& Source();

    void LateUpdate() override;

private:
    platform::Handle<platform::GameObject> target_;
    platform::AudioSource* audioSource_ = nullptr;
};

}  // namespace tqv
