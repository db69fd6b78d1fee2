/*
 * Works out playback from the unscaled clock instead of asking the backend. Play copies the
 * settings that govern timing and sends the request; IsPlaying and PlaybackTime compute from those
 * copies, and Update forwards volume changes.
 */
#include "platform/AudioSource.h"

#include <cmath>

#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace platform {
namespace {

// Ids start at 1, which keeps them apart from AudioPlay's default of 0.
int NextSourceId() {
    static int last = 0;
    return ++last;
}

}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled())
        return;
    playing_ = true;
    // Copied so that later edits to loop, clip or pitch do not disturb the running playback.
    playingLoop_ = loop;
    playingLength_ = clip->length;
    // A pitch of zero or less counts as 1; otherwise elapsed time would not advance towards the
    // clip's end.
    playingPitch_ = pitch > 0 ? pitch : 1;
    sentVolume_ = AudibleVolume();
    startedAt_ = Time::UnscaledTime();
    AudioBackend::Current().Play({clip->Name(), gameObject().Name(), sentVolume_, loop, false, mute, id_});
}

void AudioSource::Stop() {
    if (!playing_)
        return;
    playing_ = false;
    AudioBackend::Current().Stop(gameObject().Name());
}

// Leaves the playing state alone, so IsPlaying does not report one-shots.
void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled())
        return;
    AudioBackend::Current().Play(
        {oneShot->Name(), gameObject().Name(), AudibleVolume() * volumeScale, false, true, mute, id_});
}

float AudioSource::Elapsed() const {
    // Two seconds at pitch 1.5 is 3 seconds into the clip.
    return static_cast<float>(Time::UnscaledTime() - startedAt_) * playingPitch_;
}

bool AudioSource::IsPlaying() const {
    return playing_ && (playingLoop_ || Elapsed() < playingLength_);
}

float AudioSource::PlaybackTime() const {
    if (!IsPlaying())
        return 0;
    float elapsed = Elapsed();
    // Wraps a loop: 9 seconds into a 4-second clip gives 1. The length test avoids fmod by zero,
    // which yields NaN.
    return playingLoop_ && playingLength_ > 0 ? std::fmod(elapsed, playingLength_) : elapsed;
}

// Volume and mute may change while the clip plays; the backend hears of it once per frame.
void AudioSource::Update() {
    if (!IsPlaying() || AudibleVolume() == sentVolume_)
        return;
    sentVolume_ = AudibleVolume();
    AudioBackend::Current().SetVolume(id_, sentVolume_);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace platform
