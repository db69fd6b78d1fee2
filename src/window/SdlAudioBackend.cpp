#include "window/SdlAudioBackend.h"

#include <SDL.h>

#include "platform/EngineLog.h"

namespace platform {
namespace {

constexpr Uint16 kBufferFrames = 1024;

void LogSilent(const char* what) {
    EngineLog::Warning(std::string("SdlAudio: ") + what + " (" + SDL_GetError() + "); the game is silent");
}

// Holds the device's lock, so the audio thread does not render meanwhile.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogSilent("no audio");
        return nullptr;
    }
    // The backend exists before the device, so the callback always finds it.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(0));
    SDL_AudioSpec wanted{};
    wanted.freq = ClipSynth::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts to whatever the device takes.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (backend->device_ == 0) {
        LogSilent("the audio device does not open");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* self, std::uint8_t* stream, int bytes) {
    static_cast<SdlAudioBackend*>(self)->mixer_.Render(
        reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

int SdlAudioBackend::ObjectKey(const std::string& source) {
    return objects_.try_emplace(source, static_cast<int>(objects_.size()) + 1).first->second;
}

void SdlAudioBackend::Play(const AudioPlay& play) {
    const bool music = play.loop && !play.oneShot;
    const auto& clip = clips_.Get(play.clip, music ? ClipKind::Music : ClipKind::Effect);
    const AudioMixer::Start start{&clip,        play.volume,   music,
                                  play.oneShot, play.sourceId, ObjectKey(play.source)};
    DeviceLock lock(device_);
    mixer_.Play(start);
}

void SdlAudioBackend::Stop(const std::string& source) {
    auto found = objects_.find(source);
    if (found == objects_.end())
        return;
    DeviceLock lock(device_);
    mixer_.StopObject(found->second);
}

void SdlAudioBackend::SetVolume(int sourceId, float volume) {
    DeviceLock lock(device_);
    mixer_.SetVolume(sourceId, volume);
}

int SdlAudioBackend::PlayingVoices() const {
    DeviceLock lock(device_);
    return mixer_.PlayingVoices();
}

SdlAudioOutput::SdlAudioOutput() {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open();
    open_ = backend != nullptr;
    if (open_)
        AudioBackend::Set(std::move(backend));
}

SdlAudioOutput::~SdlAudioOutput() {
    if (open_)
        AudioBackend::Set(nullptr);
}

}  // namespace platform
