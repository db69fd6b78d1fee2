/*
 * Drives an AudioSource through play, loop, mute and deactivation, and reads the outcome from a
 * SilentAudioBackend that records plays, stops and volume changes. Each test starts from a reset
 * engine with one source on an object named SoundManager. Engine steps move playback on, so checks
 * on the playing state or on volume changes depend on the frames run before them.
 */
#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "support/ScopedGlobals.h"

namespace platform {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        source_ = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
    }
    // Runs before the members are destroyed, so the engine is reset while the recording backend is
    // still installed and the clips the source points at still exist.
    void TearDown() override { Engine::Reset(); }

    std::shared_ptr<SilentAudioBackend> backend_ = std::make_shared<SilentAudioBackend>();
    // Declared after backend_ because it is built from it. Both exist before SetUp runs, so the
    // source is created with this backend in place.
    tqv::test::ScopedAudioBackend installed_{backend_};
    AudioSource* source_ = nullptr;
    AudioClip lobby_{"BGM_Lobby", 1.0f};
    AudioClip click_{"UI_Click", 0.2f};
};

TEST_F(AudioSourceTest, PlayIsHandedToTheBackendAndLastsTheClipsLengthInUnscaledTime) {
    source_->clip = &lobby_;
    source_->volume = 0.25f;
    source_->Play();
    ASSERT_EQ(backend_->plays.size(), 1u);
    const AudioPlay& play = backend_->plays[0];
    EXPECT_EQ(play.clip, "BGM_Lobby");
    EXPECT_EQ(play.source, "SoundManager");
    EXPECT_FLOAT_EQ(play.volume, 0.25f);
    EXPECT_FALSE(play.loop);
    EXPECT_FALSE(play.oneShot);
    EXPECT_EQ(play.sourceId, source_->SourceId());

    Time::SetTimeScale(0);  // a paused game does not hold sounds back
    // 30 frames of 0.02 s make 0.6 s, inside the 1 s clip; the next 30 reach 1.2 s, past its end.
    Engine::Run(30, 0.02f);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_GT(source_->PlaybackTime(), 0.0f);
    Engine::Run(30, 0.02f);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(source_->PlaybackTime(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    source_->clip = &lobby_;
    source_->loop = true;
    source_->Play();
    // Four seconds cover the one-second clip four times over, so the position has to wrap to stay
    // below its length.
    Engine::Run(200, 0.02f);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_LT(source_->PlaybackTime(), lobby_.length);
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(backend_->stops, (std::vector<std::string>{"SoundManager"}));
    EXPECT_TRUE(backend_->plays[0].loop);
}

TEST_F(AudioSourceTest, MutedSourcePlaysAtVolumeZeroAndMuteChangesReachTheBackend) {
    source_->clip = &lobby_;
    source_->loop = true;
    source_->mute = true;
    source_->Play();
    source_->PlayOneShot(&click_, 0.5f);
    ASSERT_EQ(backend_->plays.size(), 2u);
    for (const AudioPlay& play : backend_->plays) {
        EXPECT_EQ(play.volume, 0.0f);
        EXPECT_TRUE(play.muted);
    }

    source_->mute = false;
    Engine::Step(0.02f);
    source_->volume = 0.5f;
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    // Unmuting reports 1.0, the volume left untouched so far, then 0.5; the third step changes
    // nothing and adds no entry.
    std::vector<std::pair<int, float>> expected = {{source_->SourceId(), 1.0f}, {source_->SourceId(), 0.5f}};
    EXPECT_EQ(backend_->volumeChanges, expected);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutCountingAsPlaying) {
    source_->PlayOneShot(&click_, 0.5f);
    source_->PlayOneShot(&click_);
    source_->PlayOneShot(nullptr);
    source_->Play();  // no clip: nothing
    ASSERT_EQ(backend_->plays.size(), 2u);
    EXPECT_TRUE(backend_->plays[0].oneShot);
    EXPECT_FLOAT_EQ(backend_->plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(backend_->plays[1].volume, 1.0f);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceStopsAndPlaysNothing) {
    source_->clip = &lobby_;
    source_->loop = true;
    source_->Play();
    source_->gameObject().SetActive(false);
    // No frame is stepped in between: deactivating stops the source at once.
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(backend_->stops.size(), 1u);

    source_->Play();
    source_->PlayOneShot(&click_);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(backend_->plays.size(), 1u);
}

}  // namespace
}  // namespace platform
