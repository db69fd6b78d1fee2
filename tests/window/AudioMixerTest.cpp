/*
 * Checks the mixer's output sample by sample: each test starts voices on small clips, renders some
 * frames and compares them with sums worked out by hand. Rendering moves the voices forward, so
 * the order of Play, Render and the control calls decides what is heard. A Start holds only the
 * clip's address, so each clip is declared before the mixer and outlives it.
 */
#include "window/AudioMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/AllocationCount.h"

namespace platform::test {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr int kObject = 1;

AudioMixer::Start OneShot(const Samples& clip, float volume, int sourceId, int object = kObject) {
    return {&clip, volume, false, true, sourceId, object};
}
AudioMixer::Start Looping(const Samples& clip, float volume, int sourceId, int object = kObject) {
    return {&clip, volume, true, false, sourceId, object};
}

Samples Render(AudioMixer& mixer, std::size_t frames) {
    // Filled with 999 so that a frame the mixer leaves unwritten can't pass for silence.
    Samples out(frames, 999);
    mixer.Render(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, OneShotsOverlapAndEndWhileALoopStartsOver) {
    const Samples loop{100, 200, 300};
    const Samples shot{10, 20};
    AudioMixer mixer;
    mixer.Play(Looping(loop, 1, 1));
    mixer.Play(OneShot(shot, 1, 2));
    mixer.Play(OneShot(shot, 1, 2));
    EXPECT_EQ(mixer.PlayingVoices(), 3);
    // Frame 0 is 100 + 10 + 10 and frame 1 is 200 + 20 + 20; then both shots are over and the loop
    // wraps at frame 3.
    EXPECT_EQ(Render(mixer, 7), (Samples{120, 240, 300, 100, 200, 300, 100}));
    EXPECT_EQ(mixer.PlayingVoices(), 1);
}

TEST(AudioMixerTest, NothingPlayingRendersSilence) {
    AudioMixer mixer;
    EXPECT_EQ(Render(mixer, 600), Samples(600, 0));
}

TEST(AudioMixerTest, LoudVoicesSaturateInsteadOfWrappingAround) {
    const Samples loud{30000, -30000, 20000};
    AudioMixer mixer;
    for (int source = 1; source <= 3; ++source)
        mixer.Play(OneShot(loud, 1, source));
    // The sums 90000, -90000 and 60000 clamp to the 16-bit limits; the fourth frame lies past the
    // clips' end.
    EXPECT_EQ(Render(mixer, 4), (Samples{32767, -32768, 32767, 0}));
}

TEST(AudioMixerTest, PlayAgainRestartsTheSourceButLeavesItsOneShots) {
    const Samples music{1000, 2000, 3000, 4000};
    const Samples other{5, 5, 5, 5};
    AudioMixer mixer;
    mixer.Play(Looping(music, 1, 1));
    mixer.Play(OneShot(other, 1, 1));
    Render(mixer, 2);
    mixer.Play(Looping(music, 1, 1));
    // The music is back at 1000 while the shot plays its last two samples. Had the old loop voice
    // stayed, the first frame would be 3000 + 1000 + 5.
    EXPECT_EQ(Render(mixer, 3), (Samples{1005, 2005, 3000}));
    EXPECT_EQ(mixer.PlayingVoices(), 1);
}

TEST(AudioMixerTest, VolumeAndMuteChangeWhatIsPlayingAtOnce) {
    const Samples clip(8, 1000);
    AudioMixer mixer;
    mixer.Play(Looping(clip, 0.5f, 1));
    mixer.Play(OneShot(clip, 0.5f, 1));
    mixer.Play(OneShot(clip, 1, 2));
    EXPECT_EQ(Render(mixer, 1), Samples{2000});
    // The new volume replaces the starting one for both voices of source 1: 250 + 250, plus 1000
    // from source 2.
    mixer.SetVolume(1, 0.25f);
    EXPECT_EQ(Render(mixer, 1), Samples{1500});
    mixer.SetVolume(1, 0);  // muted
    EXPECT_EQ(Render(mixer, 1), Samples{1000});
    mixer.SetVolume(1, 1);
    EXPECT_EQ(Render(mixer, 1), Samples{3000});
}

TEST(AudioMixerTest, StoppingAnObjectSilencesEverySourceOnIt) {
    const Samples clip(8, 1000);
    AudioMixer mixer;
    mixer.Play(Looping(clip, 1, 1, 1));
    mixer.Play(OneShot(clip, 1, 2, 1));
    mixer.Play(OneShot(clip, 1, 3, 2));
    mixer.StopObject(1);
    EXPECT_EQ(Render(mixer, 2), (Samples{1000, 1000}));
    mixer.StopObject(2);
    EXPECT_EQ(mixer.PlayingVoices(), 0);
    // Nothing plays on object 7, so stopping it changes nothing.
    mixer.StopObject(7);
    EXPECT_EQ(Render(mixer, 1), Samples{0});
}

TEST(AudioMixerTest, WhenEveryVoiceIsBusyTheOldestOneShotMakesRoom) {
    const Samples music(100, 1);
    const Samples shot(100, 10);
    const Samples newest(100, 1000);
    AudioMixer mixer;
    mixer.Play(Looping(music, 1, 1));
    for (int i = 1; i < AudioMixer::kVoiceCount; ++i)
        mixer.Play(OneShot(shot, 1, 2));
    mixer.Play(OneShot(newest, 1, 2));
    EXPECT_EQ(mixer.PlayingVoices(), AudioMixer::kVoiceCount);
    // The music keeps its voice and one shot of 10 gives way, which leaves kVoiceCount - 2 of them
    // beside the newest.
    EXPECT_EQ(Render(mixer, 1), Samples{1 + 10 * (AudioMixer::kVoiceCount - 2) + 1000});
}

TEST(AudioMixerTest, AnEmptyClipPlaysNothing) {
    const Samples empty;
    AudioMixer mixer;
    mixer.Play(Looping(empty, 1, 1));
    mixer.Play(OneShot(empty, 1, 1));
    EXPECT_EQ(mixer.PlayingVoices(), 0);
    EXPECT_EQ(Render(mixer, 3), Samples(3, 0));
}

TEST(AudioMixerTest, RenderingAllocatesNothing) {
    const Samples clip(5000, 700);
    AudioMixer mixer;
    mixer.Play(Looping(clip, 1, 1));
    for (int i = 0; i < 8; ++i)
        mixer.Play(OneShot(clip, 0.5f, 2));
    // The buffer is allocated before the count is read. Ten renders cover 40960 frames, so the
    // loop's wraps and the ends of the 5000-sample shots are measured too.
    Samples out(4096);
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < 10; ++i)
        mixer.Render(out.data(), out.size());
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace platform::test
