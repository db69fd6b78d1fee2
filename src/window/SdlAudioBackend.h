#pragma once
// The sound of a window: the sources' clips, made up by ClipSynth, mixed in software and played on
// SDL2's default audio device. Requests come from the main thread; SDL's audio thread renders, and
// the two meet under the device's lock.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/AudioBackend.h"
#include "window/AudioMixer.h"
#include "window/ClipSynth.h"

namespace platform {

class SdlAudioBackend : public AudioBackend {
public:
    // The backend on an open device, or none (logged once) when SDL audio cannot start or the
    // device cannot open.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // A looping request plays the clip's music pattern, any other its effect.
    void Play(const AudioPlay& play) override;
    void Stop(const std::string& source) override;
    void SetVolume(int sourceId, float volume) override;

    int PlayingVoices() const;

private:
    explicit SdlAudioBackend(std::uint32_t device) : device_(device) {}
    static void Fill(void* self, std::uint8_t* stream, int bytes);
    int ObjectKey(const std::string& source);

    std::uint32_t device_;
    AudioMixer mixer_;
    ClipCache clips_;
    std::unordered_map<std::string, int> objects_;
};

// Plays the game's sound through SDL for its life (silent when the device cannot open), then
// puts the silent backend back; it lives inside the window's life.
class SdlAudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace platform
