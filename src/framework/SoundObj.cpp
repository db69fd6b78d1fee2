/*
 * Plays clips on a pooled object and keeps it at its target's position. Build may be called while
 * an earlier clip still sounds: the clips overlap on one source, and both move with the newest
 * target.
 */
#include "framework/SoundObj.h"

#include "platform/AudioSource.h"

namespace tqv {

platform::AudioSource& SoundObj::Source() {
    // The cached pointer comes first, then a source already on the object, and only then a new
    // one.
    if (!audioSource_)
        audioSource_ = GetComponent<platform::AudioSource>();
    if (!audioSource_)
        audioSource_ = gameObject().AddComponent<platform::AudioSource>();
    return *audioSource_;
}

void SoundObj::Build(SoundChannel channel, platform::AudioClip* clip, platform::Vector3 position,
                     platform::Transform* target) {
    transform().SetPosition(position);
    platform::AudioSource& source = Source();
    if (channel == SoundChannel::Effect)
        source.outputAudioMixerGroup = AudioMixerGroupSFX;
    else if (channel == SoundChannel::Unit)
        source.outputAudioMixerGroup = AudioMixerGroupUnit;
    else
        source.outputAudioMixerGroup = nullptr;
    source.PlayOneShot(clip);
    target_ = target ? platform::Handle<platform::GameObject>(&target->gameObject()) : nullptr;
}

void SoundObj::SetVolume(float volume) {
    Source().volume = volume;
}

void SoundObj::LateUpdate() {
    // Without a target the object keeps the position Build gave it.
    if (platform::GameObject* target = target_.Get())
        transform().SetPosition(target->transform().Position());
}

}  // namespace tqv
