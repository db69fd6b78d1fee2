/*
 * Makes each clip from nothing but its name and kind. The name's hash seeds a small generator, and
 * every parameter and noise sample is drawn from it in sequence, so the order of the draws is part
 * of the result. Effects are written sample by sample; music is mixed from notes as floats and
 * converted at the end. ClipCache keeps the finished samples under kind and name.
 */
#include "window/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kSampleSeconds = 1.0f / ClipSynth::kSampleRate;
constexpr float kFadeSeconds = 0.005f;

std::uint64_t HashOf(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The clip's parameters and noise, drawn one after another from its name's hash.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}

    // Each call moves the state by a fixed odd step and mixes a copy of it, so equal seeds give
    // equal sequences. Adding, removing or reordering a draw changes everything drawn after it.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
    float Between(float low, float high) { return low + (high - low) * Unit(); }
    // Gives 0 to count - 1; count must be positive.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

private:
    std::uint64_t state_;
};

// Count is the number of shapes, used as the bound for Below. A new shape before it changes which
// shape existing names draw.
enum class Wave { Sine, Square, Triangle, Saw, Count };

// One period over phase 0..1, peak about 0.7 for the harsh shapes so that they sound as loud.
float WaveAt(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Wave::Square:
            return phase < 0.5f ? 0.7f : -0.7f;
        case Wave::Triangle:
            // Rises from -1 at phase 0 to 1 at 0.5 and falls back, passing 0 at 0.25 and 0.75.
            return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw:
        case Wave::Count:
            break;
    }
    return 0.7f * (2 * phase - 1);
}

std::int16_t ToSample(float value) {
    // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
}

// Silence at both ends so that neither the start nor the end clicks.
float Edges(int index, int count) {
    // About 220 samples at 44100 per second. The first and the last sample get factor 0, and one
    // 110 samples from an end gets about 0.5.
    const float fade = kFadeSeconds * ClipSynth::kSampleRate;
    return std::min({1.0f, index / fade, (count - 1 - index) / fade});
}

// A tone sweeping from one pitch to another mixed with filtered noise, under an attack and an
// exponential decay.
std::vector<std::int16_t> MakeEffect(Draws& draws) {
    const auto wave = static_cast<Wave>(draws.Below(static_cast<int>(Wave::Count)));
    // Spreads the start pitch evenly by octave from 180 up to 1440 Hz; the end pitch lies within
    // one octave of it either way.
    const float startHz = 180 * std::pow(8.0f, draws.Unit());
    const float endHz = startHz * std::pow(2.0f, draws.Between(-1, 1));
    const float attack = draws.Between(0.002f, 0.03f);
    const float decay = draws.Between(1, 6);
    const float seconds = draws.Between(0.08f, 0.5f);
    // About one effect in four is mostly noise; in the others the tone outweighs it.
    const float noise = draws.Below(4) == 0 ? draws.Between(0.6f, 1) : draws.Between(0, 0.4f);
    const float noiseSmoothing = draws.Between(0, 0.9f);

    const int count = static_cast<int>(seconds * ClipSynth::kSampleRate);
    std::vector<std::int16_t> samples(static_cast<size_t>(count));
    float phase = 0, filtered = 0;
    for (int i = 0; i < count; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // The phase is accumulated from the current pitch, so the sweep causes no jumps in the
        // wave. The pitch moves by equal ratios: from 200 to 400 Hz it is about 283 Hz halfway.
        phase += startHz * std::pow(endHz / startHz, progress) * kSampleSeconds;
        // Keeps the phase in the 0 to 1 range that WaveAt expects.
        phase -= std::floor(phase);
        // Each value leans on the one before: a smoothing of 0 passes raw noise, and values near
        // 0.9 dull it.
        filtered = noiseSmoothing * filtered + (1 - noiseSmoothing) * draws.Between(-1, 1);
        const float voice = (1 - noise) * WaveAt(wave, phase) + noise * filtered;
        // The attack is measured in seconds but the decay over the clip's length, so a decay of 1
        // ends near 0.37 and one of 6 near 0.0025, however long the clip is.
        const float envelope = std::min(1.0f, i * kSampleSeconds / attack) * std::exp(-decay * progress);
        samples[static_cast<size_t>(i)] = ToSample(0.6f * voice * envelope * Edges(i, count));
    }
    return samples;
}

// Adds a plucked note of the given length at a position of the clip.
void AddNote(std::vector<float>& mix, int start, int count, float hz, Wave wave, float level) {
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        phase += hz * kSampleSeconds;
        phase -= std::floor(phase);
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // Adds to what is there, so notes may overlap. The caller must keep start + count within
        // the mix.
        mix[static_cast<size_t>(start + i)] +=
            level * WaveAt(wave, phase) * std::exp(-3 * progress) * Edges(i, count);
    }
}

// A looping tune: a pentatonic melody over a bass note every four steps; every note ends within
// its steps, so the end joins the start without a click.
std::vector<std::int16_t> MakeMusic(Draws& draws) {
    constexpr int kSteps = 32;
    // Must divide kSteps: the last bass note starts at step 28 and fills four steps, ending
    // exactly at the end of the mix.
    constexpr int kBassEvery = 4;
    constexpr std::array<int, 5> kScale{0, 2, 4, 7, 9};
    const int stepCount = static_cast<int>(draws.Between(0.14f, 0.28f) * ClipSynth::kSampleRate);
    const float rootHz = 110 * std::pow(2.0f, draws.Unit());
    const auto lead = static_cast<Wave>(draws.Below(static_cast<int>(Wave::Count)));
    // Twelve steps double the frequency; seven multiply it by about 1.5.
    const auto semitones = [](float hz, int steps) { return hz * std::pow(2.0f, steps / 12.0f); };

    std::vector<float> mix(static_cast<size_t>(kSteps * stepCount));
    for (int step = 0; step < kSteps; ++step) {
        if (step % kBassEvery == 0)
            AddNote(mix, step * stepCount, kBassEvery * stepCount, semitones(rootHz / 2, draws.Below(2) * 7),
                    Wave::Triangle, 0.3f);
        // About a quarter of the steps have no melody note; the bass is added before this test and
        // sounds regardless.
        if (draws.Below(4) == 0)
            continue;
        const int note =
            kScale[static_cast<size_t>(draws.Below(static_cast<int>(kScale.size())))] + 12 * draws.Below(2);
        AddNote(mix, step * stepCount, stepCount, semitones(rootHz * 2, note), lead, 0.3f);
    }
    std::vector<std::int16_t> samples(mix.size());
    // At most one bass and one melody note sound together, each at level 0.3, so the sum stays
    // within 0.6 and ToSample does not clip it.
    std::transform(mix.begin(), mix.end(), samples.begin(), ToSample);
    return samples;
}

}  // namespace

std::vector<std::int16_t> ClipSynth::Make(std::string_view name, ClipKind kind) {
    Draws draws(HashOf(name));
    return kind == ClipKind::Music ? MakeMusic(draws) : MakeEffect(draws);
}

const std::vector<std::int16_t>& ClipCache::Get(const std::string& name, ClipKind kind) {
    // The kind is part of the key because the same name gives different samples as an effect and
    // as music.
    auto key = std::make_pair(kind, name);
    auto found = clips_.find(key);
    if (found == clips_.end())
        found = clips_.emplace(std::move(key), ClipSynth::Make(name, kind)).first;
    return found->second;
}

}  // namespace platform
