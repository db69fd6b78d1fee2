#pragma once
// Mixes the playing clips into one mono signed 16-bit stream. A fixed number of voices, each a
// clip with its position and volume; a clip's samples belong to the caller and must outlive its
// voice. Render neither allocates nor locks: the owner keeps Render and the changes apart (the SDL
// backend holds the audio device's lock for the changes, and SDL holds it around the callback).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class AudioMixer {
public:
    static constexpr int kVoiceCount = 32;

    struct Start {
        const std::vector<std::int16_t>* clip;
        float volume;
        bool loop;
        // A one-shot plays over whatever the source plays; any other start replaces the source's
        // previous one (but not its one-shots).
        bool oneShot;
        int sourceId;
        int object;  // the source's object, for StopObject
    };

    // When every voice is busy the oldest one-shot (else the oldest voice) makes room.
    void Play(const Start& start);
    void StopObject(int object);
    // Every voice of the source, its one-shots too (a muted source is silent at once).
    void SetVolume(int sourceId, float volume);
    // Writes `frames` samples: the sum of the voices, saturated to the 16-bit range. Clips that do
    // not loop end with their last sample; looping clips start over.
    void Render(std::int16_t* out, std::size_t frames);
    int PlayingVoices() const;

private:
    struct Voice {
        const std::int16_t* samples = nullptr;
        std::size_t length = 0;
        std::size_t position = 0;
        float volume = 0;
        bool loop = false;
        bool oneShot = false;
        int sourceId = 0;
        int object = 0;
        std::uint64_t started = 0;
    };

    Voice& FreeVoice();

    std::array<Voice, kVoiceCount> voices_{};
    std::uint64_t starts_ = 0;
};

}  // namespace platform
