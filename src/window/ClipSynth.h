#pragma once
// Placeholder sounds made by the program: every clip name gives its own short tone or noise (a
// looped clip gets a longer pattern of notes), the same for the same name on every run. Mono,
// signed 16-bit samples at kSampleRate.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class ClipKind { Effect, Music };

class ClipSynth {
public:
    static constexpr int kSampleRate = 44100;

    static std::vector<std::int16_t> Make(std::string_view name, ClipKind kind);
};

// Each clip is made once, on first use; the samples stay where they are for the cache's life.
class ClipCache {
public:
    const std::vector<std::int16_t>& Get(const std::string& name, ClipKind kind);

private:
    std::map<std::pair<ClipKind, std::string>, std::vector<std::int16_t>> clips_;
};

}  // namespace platform
