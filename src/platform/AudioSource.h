#pragma once
// A sound emitter on an object. Play hands the clip to the current AudioBackend; the source keeps
// its own clock (unscaled time), so IsPlaying holds until Stop or, for a clip that does not loop,
// until its length has played. Disabling or destroying the source stops it, and a disabled source
// (or one on an inactive object) plays nothing.
#include "platform/Component.h"

namespace platform {

class AudioClip;
struct AudioMixerGroup;

class AudioSource : public Component {
public:
    AudioSource();

    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    const AudioMixerGroup* outputAudioMixerGroup = nullptr;

    // Starts the clip from its beginning (restarts it when playing); nothing without a clip.
    void Play();
    void Stop();
    // Plays the clip once over whatever plays; it does not count as playing.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    bool IsPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float PlaybackTime() const;
    int SourceId() const { return id_; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float AudibleVolume() const { return mute ? 0 : volume; }
    float Elapsed() const;

    int id_;
    bool playing_ = false;
    bool playingLoop_ = false;
    float playingLength_ = 0;
    float playingPitch_ = 1;
    float sentVolume_ = 0;
    double startedAt_ = 0;
};

}  // namespace platform
