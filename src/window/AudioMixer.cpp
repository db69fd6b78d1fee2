/*
 * Keeps a fixed array of voices and sums them into the output on request. A voice is free exactly
 * when its samples pointer is null, so assigning an empty Voice is how every stop and every clip
 * end works. Play fills a free or reclaimed voice, and Render advances the positions, which carry
 * over from one call to the next.
 */
#include "window/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr std::size_t kChunkFrames = 256;

// Clamps before converting, because a sum of several voices can leave the 16-bit range: 40000
// becomes 32767 instead of wrapping to a negative value.
std::int16_t Saturated(float value) {
    constexpr float kLow = std::numeric_limits<std::int16_t>::min();
    constexpr float kHigh = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(value, kLow, kHigh)));
}

}  // namespace

AudioMixer::Voice& AudioMixer::FreeVoice() {
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.samples; });
    if (free != voices_.end())
        return *free;
    // Orders one-shots before other voices, and by start number within each group. With a loop
    // started 1st and one-shots started 5th and 9th, the 5th is replaced.
    const auto older = [](const Voice& a, const Voice& b) {
        return a.oneShot != b.oneShot ? a.oneShot : a.started < b.started;
    };
    return *std::min_element(voices_.begin(), voices_.end(), older);
}

void AudioMixer::Play(const Start& start) {
    // Runs before the clip is tested, so starting an empty or null clip still silences what the
    // source was playing.
    if (!start.oneShot)
        for (Voice& voice : voices_)
            if (voice.samples && !voice.oneShot && voice.sourceId == start.sourceId)
                voice = {};
    if (!start.clip || start.clip->empty())
        return;
    FreeVoice() = {start.clip->data(), start.clip->size(), 0,        start.volume, start.loop, start.oneShot,
                   start.sourceId,     start.object,       ++starts_};
}

void AudioMixer::StopObject(int object) {
    for (Voice& voice : voices_)
        if (voice.object == object)
            voice = {};
}

void AudioMixer::SetVolume(int sourceId, float volume) {
    for (Voice& voice : voices_)
        if (voice.samples && voice.sourceId == sourceId)
            voice.volume = volume;
}

void AudioMixer::Render(std::int16_t* out, std::size_t frames) {
    // A fixed buffer on the stack keeps Render free of allocation; longer requests go in pieces,
    // 600 frames as 256, 256 and 88.
    std::array<float, kChunkFrames> sum;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t chunk = std::min(kChunkFrames, frames - done);
        std::fill_n(sum.begin(), chunk, 0.0f);
        for (Voice& voice : voices_) {
            // The samples test also ends this loop when the clip finishes inside the chunk, since
            // the voice is emptied below.
            for (std::size_t i = 0; i < chunk && voice.samples; ++i) {
                sum[i] += voice.samples[voice.position] * voice.volume;
                if (++voice.position < voice.length)
                    continue;
                if (voice.loop)
                    voice.position = 0;
                else
                    voice = {};
            }
        }
        std::transform(sum.begin(), sum.begin() + static_cast<std::ptrdiff_t>(chunk), out + done, Saturated);
        done += chunk;
    }
}

int AudioMixer::PlayingVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples; }));
}

}  // namespace platform
