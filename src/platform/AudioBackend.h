#pragma once
// The audio output: silent when headless (it only records what plays), SDL2 in a window.
#include <memory>
#include <string>

namespace platform {

// What the backend is asked to play.
struct AudioPlay {
    std::string clip;
    std::string source;  // name of the source's object
    float volume;        // 0 when the source is muted
    bool loop;
    bool oneShot;
    bool muted = false;
    int sourceId = 0;  // tells apart several sources on one object
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlay& play) = 0;
    // Stops what the sources of the named object play.
    virtual void Stop(const std::string& source) = 0;
    // A playing source's volume changed (0 when it was muted).
    virtual void SetVolume(int sourceId, float volume) {
        (void)sourceId;
        (void)volume;
    }

    static AudioBackend& Current();
    static void Set(std::shared_ptr<AudioBackend> backend);  // nullptr installs a fresh silent one
};

}  // namespace platform
