#pragma once
// The headless backend: plays nothing and keeps every request for tests.
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioBackend.h"

namespace platform {

class SilentAudioBackend : public AudioBackend {
public:
    void Play(const AudioPlay& play) override { plays.push_back(play); }
    void Stop(const std::string& source) override { stops.push_back(source); }
    void SetVolume(int sourceId, float volume) override { volumeChanges.emplace_back(sourceId, volume); }
    std::vector<AudioPlay> plays;
    std::vector<std::string> stops;
    std::vector<std::pair<int, float>> volumeChanges;
};

}  // namespace platform
