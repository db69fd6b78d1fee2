#pragma once
// Audio sources and the output backend: silent when headless (it only tracks what plays),
// SDL2 in a window.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {

class AudioClip;

struct AudioMixerGroup {
    std::string name;
};

class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    const AudioMixerGroup* outputAudioMixerGroup = nullptr;

    void Play();
    void Stop();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    bool IsPlaying() const;
    float PlaybackTime() const;
    void OnDestroy() override;
};

// What the backend was asked to play; the silent backend keeps these for tests.
struct AudioPlay {
    std::string clip;
    std::string source;  // name of the source's object
    float volume;
    bool loop;
    bool oneShot;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlay& play) = 0;
    virtual void Stop(const std::string& source) = 0;

    static AudioBackend& Current();
    static void Set(std::shared_ptr<AudioBackend> backend);  // nullptr restores the silent one
};

class SilentAudioBackend : public AudioBackend {
public:
    void Play(const AudioPlay& play) override { plays.push_back(play); }
    void Stop(const std::string&) override {}
    std::vector<AudioPlay> plays;
};

}  // namespace platform
