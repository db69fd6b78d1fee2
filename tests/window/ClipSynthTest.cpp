/*
 * Synthesises each clip named in the shipped sound data and checks its samples as plain numbers.
 * ShippedClips takes names and kinds from the JSON file, while Peak and Seconds reduce a sample
 * vector to the loudness and length that the bounds apply to. The last test turns to ClipCache,
 * which has to hand back the very same vector on a second request, with the content
 * ClipSynth::Make gives for that name and kind.
 */
#include "window/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/Paths.h"

namespace platform::test {
namespace {

constexpr float kShortestMusicSeconds = 2;
constexpr float kLongestEffectSeconds = 1;

struct ShippedClip {
    std::string name;
    ClipKind kind;
};

// Every clip of the shipped sound data; music for the Bgm channel.
std::vector<ShippedClip> ShippedClips() {
    // A file that cannot be opened makes the parse throw, so the test fails there instead of
    // passing over an empty list.
    std::ifstream file(Paths::ContentRoot() / "assets/sound/SoundDataSO.json");
    const nlohmann::json data = nlohmann::json::parse(file);
    std::vector<ShippedClip> clips;
    for (const auto& [channel, entries] : data.items())
        for (const auto& entry : entries)
            clips.push_back(
                {entry.at("Clip").get<std::string>(), channel == "Bgm" ? ClipKind::Music : ClipKind::Effect});
    return clips;
}

// Works in int because the magnitude of -32768 is 32768, one more than a 16-bit sample holds.
// Empty input gives 0.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

float Seconds(const std::vector<std::int16_t>& samples) {
    return static_cast<float>(samples.size()) / ClipSynth::kSampleRate;
}

TEST(ClipSynthTest, EveryShippedClipSoundsItsOwnWayAndTheSameEachTime) {
    const std::vector<ShippedClip> shipped = ShippedClips();
    ASSERT_GT(shipped.size(), 10u);
    // Equal vectors collapse into one entry, so two clips with identical samples leave the set
    // smaller than the list.
    std::set<std::vector<std::int16_t>> distinct;
    for (const ShippedClip& clip : shipped) {
        SCOPED_TRACE(clip.name);
        const std::vector<std::int16_t> samples = ClipSynth::Make(clip.name, clip.kind);
        EXPECT_EQ(ClipSynth::Make(clip.name, clip.kind), samples);
        EXPECT_GT(Peak(samples), 3000);
        if (clip.kind == ClipKind::Music)
            EXPECT_GE(Seconds(samples), kShortestMusicSeconds);
        else
            EXPECT_LE(Seconds(samples), kLongestEffectSeconds);
        // Silent at both ends, so that a loop or a cut does not click.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), shipped.size());
}

TEST(ClipSynthTest, NamesThatDifferByOneCharacterStillDiffer) {
    EXPECT_NE(ClipSynth::Make("Single_Hit_Fire01", ClipKind::Effect),
              ClipSynth::Make("Single_Hit_Fire_01", ClipKind::Effect));
    EXPECT_NE(ClipSynth::Make("A", ClipKind::Effect), ClipSynth::Make("B", ClipKind::Effect));
    EXPECT_FALSE(ClipSynth::Make("", ClipKind::Effect).empty());
}

TEST(ClipCacheTest, AClipIsMadeOnceAndStaysWhereItIs) {
    ClipCache cache;
    // Held as a reference across the three further Get calls, so an entry that moved as the cache
    // grew would show in the address checks below.
    const std::vector<std::int16_t>& first = cache.Get("UI_Win", ClipKind::Effect);
    const std::int16_t* samples = first.data();
    for (const char* other : {"UI_toast_on", "UI_toast_off", "DestroyMap"})
        cache.Get(other, ClipKind::Effect);
    const std::vector<std::int16_t>& again = cache.Get("UI_Win", ClipKind::Effect);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.data(), samples);
    EXPECT_EQ(again, ClipSynth::Make("UI_Win", ClipKind::Effect));
    // The kind counts as well as the name: the same name asked for as music gives other samples.
    EXPECT_NE(cache.Get("UI_Win", ClipKind::Music), again);
}

}  // namespace
}  // namespace platform::test
