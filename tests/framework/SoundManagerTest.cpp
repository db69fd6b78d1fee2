/*
 * Tests the sound manager from its data table to the sounds it starts. Nothing is audible: a
 * silent backend records every play, and the cases read clip, volume, loop flag and source from
 * that record. They cover throttling of repeated effects, volumes, music switching, muting on
 * focus loss, the ring of positional sound objects, and the components that play sounds on
 * interface events. Most start the manager explicitly, after any settings it should pick up have
 * been written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ServiceStateFixture.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/SoundItem.h"
#include "framework/SoundManager.h"
#include "framework/SoundObj.h"
#include "framework/TemplateWidgets.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "platform/UiLayout.h"
#include "platform/UiPointer.h"

namespace tqv::test {
namespace {

using Channel = SoundManager::ChannelType;

// Provides a small sound table and the templates for the manager and its sound objects. The
// manager isn't started here, so a test can first store volumes, replace the table or do without a
// manager.
class SoundManagerTest : public ServiceStateFixture {
protected:
    void SetUp() override {
        // Must run first: it installs the backend and registers the templates that the groups
        // below refer to.
        ServiceStateFixture::SetUp();
        WriteFile("sound.json", R"({
            "Bgm": [{"Key": "BGM_A", "Length": 2}, {"Key": "BGM_B", "Length": 2}],
            "UI": [{"Key": "UI_Click", "Length": 0.2}],
            "Effect": [{"Key": "Hit", "Length": 0.5}, {"Key": "Boom", "Length": 0.5}],
            "Unit": [{"Key": "Step", "Length": 0.3}],
            "Ambience": []})");
        WriteGroup("Data", R"([{"name": "SoundDataSO", "type": "SoundDataSO", "file": "sound.json"}])");
        WriteGroup(
            "Template",
            R"([{"name": "SoundManager", "type": "Template"}, {"name": "Sound", "type": "Template"}])");
        LoadGroup("Data");
        LoadGroup("Template");
    }

    // Starts the manager the way the main scene does.
    static SoundManager& StartManager() {
        SoundManager& manager = SoundManager::Instance();
        manager.Initialize();
        return manager;
    }

    // Counts over the whole record of the test, whichever channel or source played the clip.
    static int PlaysOf(const std::string& clip) {
        const auto& plays = Audio().plays;
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&](auto& p) { return p.clip == clip; }));
    }
    // Searches from the newest play backwards and returns null if the clip never played. The
    // pointer leads into the backend's record, so use it before that list changes.
    static const platform::AudioPlay* LastPlayOf(const std::string& clip) {
        const auto& plays = Audio().plays;
        auto found = std::find_if(plays.rbegin(), plays.rend(), [&](auto& p) { return p.clip == clip; });
        return found == plays.rend() ? nullptr : &*found;
    }
};

TEST_F(SoundManagerTest, RepeatedEffectWithinATenthOfASecondOfEngineTimePlaysOnce) {
    struct Case {
        const char* key;
        float gap;
        int plays;
    };
    StartManager();
    // Each case has its own key, so the first can't throttle the second. A repeat after 0.05 s is
    // dropped, leaving one play; after 0.15 s it goes through, making two.
    for (Case c : {Case{"Hit", 0.05f, 1}, Case{"Boom", 0.15f, 2}}) {
        SCOPED_TRACE(c.key);
        SoundManager::PlayOneShotSFX(c.key, {});
        platform::Engine::Step(c.gap);
        SoundManager::PlayOneShotSFX(c.key, {});
        EXPECT_EQ(PlaysOf(c.key), c.plays);
    }
}

TEST_F(SoundManagerTest, ThrottleStandsStillWhileGameTimeIsStopped) {
    StartManager();
    SoundManager::PlayOneShotSFX("Hit", {});
    platform::Time::SetTimeScale(0);
    // Thirty frames are half a second at 60 per second, well over the tenth of a second, but with
    // a time scale of 0 game time hasn't moved and the repeat is still dropped.
    platform::Engine::Run(30);
    SoundManager::PlayOneShotSFX("Hit", {});
    EXPECT_EQ(PlaysOf("Hit"), 1);
}

TEST_F(SoundManagerTest, WithoutStoredVolumesMusicAndEffectsPlayAtAQuarter) {
    StartManager();
    SoundManager::PlayBgm("BGM_A");
    SoundManager::PlayOneShot(Channel::UI, "UI_Click");
    SoundManager::PlayOneShotSFX("Boom", {1, 0, 2});

    ASSERT_NE(LastPlayOf("BGM_A"), nullptr);
    EXPECT_FLOAT_EQ(LastPlayOf("BGM_A")->volume, 0.25f);
    EXPECT_FLOAT_EQ(LastPlayOf("UI_Click")->volume, 0.25f);
    ASSERT_NE(LastPlayOf("Boom"), nullptr);
    EXPECT_FLOAT_EQ(LastPlayOf("Boom")->volume, 0.25f);
    // The quarter doesn't apply to every channel: Unit stays at full volume.
    EXPECT_FLOAT_EQ(SoundManager::GetVolume(Channel::Unit), 1.0f);
}

TEST_F(SoundManagerTest, StoredVolumesAreMultipliedByTheMasterVolume) {
    MyPlayerPrefs::SetFloat("VolumeMaster", 0.8f);
    MyPlayerPrefs::SetFloat("VolumeBgm", 0.5f);
    MyPlayerPrefs::SetFloat("VolumeEff", 1.0f);
    StartManager();
    // Music gives 0.8 * 0.5 = 0.4. The one stored effect volume serves both UI and Effect, each
    // 0.8 * 1.0 = 0.8.
    EXPECT_FLOAT_EQ(SoundManager::GetVolume(Channel::Bgm), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::GetVolume(Channel::UI), 0.8f);
    EXPECT_FLOAT_EQ(SoundManager::GetVolume(Channel::Effect), 0.8f);
}

TEST_F(SoundManagerTest, PlayPrevBgmSwapsTheLastTwoKeys) {
    StartManager();
    SoundManager::PlayBgm("BGM_A");
    SoundManager::PlayBgm("BGM_B");
    SoundManager::PlayPrevBgm();

    // After A and then B, the current key is B and the previous one A. Going back swaps them and
    // starts A afresh, hence its second play.
    EXPECT_EQ(SoundManager::CurBgmKey(), "BGM_A");
    EXPECT_EQ(SoundManager::PrevBgmKey(), "BGM_B");
    EXPECT_EQ(PlaysOf("BGM_A"), 2);
    EXPECT_EQ(Audio().plays.back().clip, "BGM_A");
}

TEST_F(SoundManagerTest, MusicKeepsLoopingAlthoughPlayBgmAsksForNoLoop) {
    SoundManager& manager = StartManager();
    SoundManager::PlayBgm("BGM_A");
    // Running well past the clip's end matters, since a clip that doesn't loop would have stopped
    // by now.
    platform::Engine::Run(300);  // five seconds; the clip is two long

    EXPECT_TRUE(LastPlayOf("BGM_A")->loop);
    EXPECT_TRUE(manager.Audio(Channel::Bgm)->IsPlaying());
}

TEST_F(SoundManagerTest, LosingFocusMutesEveryChannelAndRegainingItUnmutes) {
    SoundManager& manager = StartManager();
    // Adds up the mute flags, each worth 0 or 1, so a sum equal to the channel count means that
    // every channel is muted.
    auto muted = [&] {
        int count = 0;
        for (int c = 0; c < kSoundChannelCount; ++c)
            count += manager.Audio(static_cast<Channel>(c))->mute;
        return count;
    };
    platform::Application::SetFocused(false);
    EXPECT_EQ(muted(), kSoundChannelCount);
    platform::Application::SetFocused(true);
    EXPECT_EQ(muted(), 0);
}

TEST_F(SoundManagerTest, PositionalSoundsReuseTheOldestObjectOfTheRing) {
    SoundManager& manager = StartManager();
    platform::GameObject* mob = platform::GameObject::Create("Mob");
    SoundManager::PlayOneShotSFX("Hit", {}, &mob->transform());
    SoundManager::PlayOneShotSFX("Boom", {});
    SoundManager::PlayOneShotUnitSound("Step", {});
    SoundManager::PlayOneShotSFX("UI_Click", {});  // the UI channel: not positional
    // Moves past the throttle for "Hit". Without this step the second "Hit" would be dropped and
    // only three sources collected.
    platform::Engine::Step(0.2f);
    SoundManager::PlayOneShotSFX("Hit", {});  // the fourth positional sound wraps to the first object

    std::vector<int> sources;
    // Keeps the positional clips in play order and leaves out the UI click, which would shift the
    // indexes compared below.
    for (auto& play : Audio().plays)
        if (play.clip == "Hit" || play.clip == "Boom" || play.clip == "Step")
            sources.push_back(play.sourceId);
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_NE(sources[0], sources[1]);
    EXPECT_NE(sources[1], sources[2]);
    EXPECT_EQ(sources[3], sources[0]);
    EXPECT_NE(LastPlayOf("UI_Click")->sourceId, sources[0]);
    EXPECT_EQ(manager.transform().ChildCount(), 1 + manager.maxSoundObjCount);  // listener and the ring
}

TEST_F(SoundManagerTest, PositionalSoundFollowsItsTarget) {
    StartManager();
    platform::GameObject* mob = platform::GameObject::Create("Mob");
    SoundManager::PlayOneShotSFX("Hit", {5, 0, 0}, &mob->transform());
    // Each GetSoundObj call hands out the next object and moves the ring on. "Hit" took object 0,
    // so with three objects this call gives 1 and the loop gives 2 and then 0, the one that is
    // playing.
    SoundObj* obj = SoundManager::Instance().GetSoundObj();  // the ring moved on; step back to it
    for (int i = 1; i < SoundManager::Instance().maxSoundObjCount; ++i)
        obj = SoundManager::Instance().GetSoundObj();

    mob->transform().SetPosition({3, 0, 4});
    platform::Engine::Step(1.0f / 60);
    // The sound started at x = 5, so after one frame this position can only come from the target.
    EXPECT_EQ(obj->transform().Position(), (platform::Vector3{3, 0, 4}));
}

TEST_F(SoundManagerTest, MissingKeysPlayNothing) {
    StartManager();
    // Clears the record so that it holds nothing but what the calls below add.
    Audio().plays.clear();
    SoundManager::PlayOneShotSFX("Nope", {});
    SoundManager::PlayOneShotUnitSound("Nope", {});
    SoundManager::PlayOneShot(Channel::UI, "Nope");
    SoundManager::Play(Channel::Bgm, "Nope", true);
    EXPECT_TRUE(Audio().plays.empty());
}

TEST_F(SoundManagerTest, RepeatedKeyInTheSoundDataEndsThatChannelTable) {
    WriteFile("repeat.json", R"({"Effect": [{"Key": "A"}, {"Key": "B"}, {"Key": "A"}, {"Key": "C"}]})");
    WriteGroup("Data", R"([{"name": "SoundDataSO", "type": "SoundDataSO", "file": "repeat.json"}])");
    // The set-up has already loaded a "Data" group, so the asset manager is replaced before the
    // group is loaded again with the new file.
    AssetManager::ResetInstance();
    LoadGroup("Data");
    // Starts before the manager does, because the table is parsed and the error logged during that
    // start. Reading stops at the second "A": "B" is already in the table and "C" is never
    // reached.
    platform::LogCapture log;
    StartManager();

    EXPECT_TRUE(log.Contains("[Sound] : Parsing Error "));
    EXPECT_NE(SoundManager::GetClip(Channel::Effect, "B"), nullptr);
    EXPECT_EQ(SoundManager::GetClip(Channel::Effect, "C"), nullptr);
}

TEST_F(SoundManagerTest, SoundItemPlaysItsEntriesAtTheirMoments) {
    StartManager();
    platform::GameObject* element = platform::GameObject::Create("Element");
    // The object stays inactive while it is put together. Otherwise it would be enabled before its
    // sound entries are set, and the OnEnable entry could not play.
    element->SetActive(false);
    auto* button = element->AddComponent<platform::Button>();
    auto* item = element->AddComponent<SoundItem>();
    using Trigger = SoundInterface::SoundTriggerType;
    item->Sound = {{Trigger::OnButton, "UI_Click"}, {Trigger::OnEnable, "Boom"}};
    element->SetActive(true);
    EXPECT_EQ(PlaysOf("Boom"), 1);
    EXPECT_EQ(PlaysOf("UI_Click"), 0);

    ASSERT_TRUE(button->Press());
    EXPECT_EQ(PlaysOf("UI_Click"), 1);
}

TEST_F(SoundManagerTest, SoundItemPlaysItsPointerSoundsAsThePlayerPointsAndClicks) {
    StartManager();
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    widgets::Stretch(widgets::AddRect(*canvas, {0, 0}));
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject& icon = widgets::AddChild(*canvas, "icon", {200, 200});
    icon.AddComponent<platform::Image>();
    using Trigger = SoundInterface::SoundTriggerType;
    icon.AddComponent<SoundItem>()->Sound = {
        {Trigger::OnEnter, "Hit"}, {Trigger::OnClick, "UI_Click"}, {Trigger::OnExit, "Boom"}};
    // Drops whatever was played during set-up, so the final comparison sees only the pointer's
    // sounds.
    Audio().plays.clear();

    // kOnIcon is the middle of the 720 by 1280 screen, where the icon lies, and kOutside is close
    // to a corner.
    constexpr platform::Vector2 kScreen{720, 1280}, kOnIcon{360, 640}, kOutside{5, 5};
    platform::UiPointer pointer;
    // The order of the gestures fixes the expected clips: moving onto the icon plays "Hit",
    // pressing and releasing there plays "UI_Click", and moving away plays "Boom".
    pointer.Move(platform::UiLayout::Resolve(kScreen), kOnIcon);
    pointer.Down(platform::UiLayout::Resolve(kScreen), kOnIcon);
    pointer.Up(platform::UiLayout::Resolve(kScreen), kOnIcon);
    pointer.Move(platform::UiLayout::Resolve(kScreen), kOutside);

    std::vector<std::string> clips;
    for (const platform::AudioPlay& play : Audio().plays)
        clips.push_back(play.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"Hit", "UI_Click", "Boom"}));
}

TEST_F(SoundManagerTest, SoundItemsTornDownWithTheirSceneCreateNoManager) {
    platform::GameObject* element = platform::GameObject::Create("Element");
    element->AddComponent<SoundItem>()->Sound = {{SoundInterface::SoundTriggerType::OnDestroy, "Boom"}};
    // Tears the element down while its OnDestroy entry asks for a sound. No manager was started in
    // this test, so one existing afterwards would have been created by the teardown.
    platform::Engine::Reset();
    EXPECT_FALSE(SoundManager::Exists());
}

}  // namespace
}  // namespace tqv::test
