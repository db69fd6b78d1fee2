// The settings, new-content, level-up and challenge popups over their real templates: what a
// player sees, what is stored, what is sent on and what the lobby hears.
#include <cmath>

#include "PopupScreenFixture.h"
#include "account/links/IChallengePopup.h"
#include "account/links/IMailPopup.h"
#include "account/links/INewContentPopup.h"
#include "account/links/ISettingPopup.h"
#include "account/links/ISinglePlayLevelUpPopup.h"
#include "account/links/IUIRewardMoveAction.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/SoundManager.h"
#include "platform/Clipboard.h"
#include "platform/Engine.h"
#include "platform/ExternalUrl.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Slider.h"
#include "support/RewardFlyStub.h"

namespace tqv::test {
namespace {

// Logs the account in at level 7 with 30 energy, then opens popups through their ScreenLinks
// interfaces, works their controls by path and reads back the texts, sprites, stored preferences,
// volumes and analytics events. The base SetUp runs first, before the account and the sound
// volumes are touched. NewContent builds on this by adding unlock flags and stepping frames
// through the icon's flight. LevelUp binds a recording overlay in place of the reward flight, so
// the order of closing and flying can be checked.
class Popups : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        HoldSpec(7, LevelStartExp(7), 30);
        SoundManager::Instance().Initialize();
    }
    // A missing object gives -1, which lies outside the 0 to 1 that the tests expect, so a wrong
    // path fails the comparison instead of dereferencing null.
    static float SliderAt(const std::string& path) {
        platform::GameObject* object = platform::UiDriver::Find(path);
        return object ? object->GetComponent<platform::Slider>()->Value() : -1.0f;
    }
    static float Volume(SoundChannel channel) { return SoundManager::GetVolume(channel); }
};

// ---------------------------------------------------------------- settings

TEST_F(Popups, AFreshDeviceShowsHalfVolumesAndBothSwitchesOn) {
    ScreenLinks::Open<ISettingPopup>();
    for (const char* slider : {"sliderMaster", "sliderBgm", "sliderEff"})
        EXPECT_FLOAT_EQ(SliderAt(std::string("UISettingPopup/") + slider), 0.5f) << slider;
    EXPECT_TRUE(Visible("UISettingPopup/goBtnVibOn"));
    EXPECT_FALSE(Visible("UISettingPopup/goBtnVibOff"));
    EXPECT_TRUE(Visible("UISettingPopup/goBtnDmgTextOn"));
    // The shown id is the spec's NumberId, 120034, and not its PlayerId, 77; the copy button puts
    // the same number on the clipboard.
    EXPECT_EQ(TextAt("UISettingPopup/textId"), "120034");
    EXPECT_FALSE(MyPlayerPrefs::HasKey("VolumeMaster")) << "opening stores nothing";
}

TEST_F(Popups, TheVolumeSlidersSetTheChannelsAsProductsOfTheMaster) {
    ScreenLinks::Open<ISettingPopup>();
    struct Case {
        const char* slider;
        float value;
        float bgm, ui, effect;  // channel volumes after the change
    };
    // The cases build on one another, starting from 0.5 on all three sliders. Raising the master
    // to 1 gives 1 x 0.5 for each channel, the next two set Bgm to 0.8 and the effects to 0.2, and
    // the last halves them: 0.5 x 0.8 = 0.4 and 0.5 x 0.2 = 0.1. The UI channel follows the effect
    // slider.
    const Case cases[] = {
        {"sliderMaster", 0.0f, 0.0f, 0.0f, 0.0f}, {"sliderMaster", 1.0f, 0.5f, 0.5f, 0.5f},
        {"sliderBgm", 0.8f, 0.8f, 0.5f, 0.5f},    {"sliderEff", 0.2f, 0.8f, 0.2f, 0.2f},
        {"sliderMaster", 0.5f, 0.4f, 0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slider) + " " + std::to_string(c.value));
        ASSERT_TRUE(platform::UiDriver::SetSlider(std::string("UISettingPopup/") + c.slider, c.value));
        EXPECT_FLOAT_EQ(Volume(SoundChannel::Bgm), c.bgm);
        EXPECT_FLOAT_EQ(Volume(SoundChannel::UI), c.ui);
        EXPECT_FLOAT_EQ(Volume(SoundChannel::Effect), c.effect);
    }
    // The slider positions are stored, not the products: Bgm is kept as 0.8 though its channel
    // plays at 0.4. The fallback of -1 would show up a key that was never written.
    EXPECT_FLOAT_EQ(MyPlayerPrefs::GetFloat("VolumeMaster", -1), 0.5f);
    EXPECT_FLOAT_EQ(MyPlayerPrefs::GetFloat("VolumeBgm", -1), 0.8f);
    EXPECT_FLOAT_EQ(MyPlayerPrefs::GetFloat("VolumeEff", -1), 0.2f);
    EXPECT_FLOAT_EQ(SliderAt("UISettingPopup/sliderBgm"), 0.8f) << "a silent master leaves the others";
}

TEST_F(Popups, EachSwitchFlipsItsStoredValueAndItsMarks) {
    struct Case {
        const char* button;
        const char* key;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {"btnVib", "Vibration", "goBtnVibOn", "goBtnVibOff"},
        {"btnDmgText", "DamageText", "goBtnDmgTextOn", "goBtnDmgTextOff"},
    };
    ScreenLinks::Open<ISettingPopup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string root = "UISettingPopup/";
        // Both switches start on, so the first tap must store 0. Three taps, an odd number, leave
        // them off, which differs from the state of a fresh device; the reopened popup can
        // therefore show off just by reading the stored values.
        for (int expected : {0, 1, 0}) {
            ASSERT_TRUE(Click(root + c.button));
            EXPECT_EQ(MyPlayerPrefs::GetInt(c.key, -1), expected);
            EXPECT_EQ(Visible(root + c.on), expected != 0);
            EXPECT_EQ(Visible(root + c.off), expected == 0);
        }
    }
    ASSERT_TRUE(Click("UISettingPopup/btnClose"));
    ScreenLinks::Open<ISettingPopup>();
    EXPECT_TRUE(Visible("UISettingPopup/goBtnVibOff")) << "the stored value is read again";
    EXPECT_TRUE(Visible("UISettingPopup/goBtnDmgTextOff"));
}

TEST_F(Popups, TheIdIsCopiedAndTheOutsidePagesOpen) {
    // Has to exist before the taps, so that the addresses they open are recorded in it.
    platform::ExternalUrlRecorder urls;
    ScreenLinks::Open<ISettingPopup>();
    ASSERT_TRUE(Click("UISettingPopup/btnCopyId"));
    EXPECT_EQ(platform::Clipboard::GetText(), "120034");
    EXPECT_TRUE(Visible("UIToast"));
    EXPECT_EQ(TextAt("UIToast/textDesc"), "SettingPopup_CopyId");
    for (const char* button : {"btnPP", "btnToS", "btnDiscord"})
        ASSERT_TRUE(Click(std::string("UISettingPopup/") + button));
    ASSERT_EQ(urls.Opened().size(), 3u);
    // Searching backwards from position 0 can match just at the start, so a result of 0 means that
    // the address begins with the prefix.
    for (const std::string& url : urls.Opened())
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

// ---------------------------------------------------------------- new contents

class NewContent : public Popups {
protected:
    // The flag goes both into the player's flags and into the list of new ones. The 77 is the
    // PlayerId that HoldSpec logs in with.
    static void Unlock(std::int64_t id, const std::string& content) {
        const PlayerFlagDataRecord record{id, 77, PlayerFlagType::ContentUnlock, content};
        Player().PlayerFlag()->AddOrUpdate(record);
        Player().PlayerFlag()->AddNewPlayerFlag(record);
    }
    static platform::Vector3 Icon() {
        return platform::UiDriver::Find("UINewContentPopup/Image")->transform().Position();
    }
    static std::string IconSprite() {
        return platform::UiDriver::Find("UINewContentPopup/Image")
            ->GetComponent<platform::Image>()
            ->spriteName;
    }
    // Taps, then steps frames until the popup hides or shows its next content; the last icon
    // position seen during the flight.
    static platform::Vector3 TapAndFly() {
        // Taken before the tap, because a change of sprite is how the loop below knows that the
        // next content has come up. Two pending contents in a row must therefore have different
        // sprites.
        const std::string before = IconSprite();
        EXPECT_TRUE(Click("UINewContentPopup"));
        platform::Vector3 last = Icon();
        // Runs for at most 200 frames of 0.05 s, ten seconds of game time. The position is read
        // before each frame, so the frame that hides the popup or puts the icon back for the next
        // content does not overwrite the last place reached in flight.
        for (int i = 0; i < 200 && Visible("UINewContentPopup") && IconSprite() == before; ++i) {
            last = Icon();
            Frame(0.05f);
        }
        return last;
    }
};

TEST_F(NewContent, EachPendingContentIsShownFlownAndThenThePopupClosesOnce) {
    Unlock(12, "Challenge");
    Unlock(11, "Patrol");
    int closed = 0;
    // Get hands out the popup without opening it, so the listener is in place before the first
    // content is shown.
    INewContentPopup* popup = ScreenLinks::Get<INewContentPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnCloseCallback().AddListener([&closed] { ++closed; });
    ScreenLinks::Open<INewContentPopup>();
    EXPECT_TRUE(ScreenLinks::IsOpen<INewContentPopup>());
    EXPECT_EQ(IconSprite(), "cu_icon_Patrol") << "the smallest pending id first";
    EXPECT_EQ(TextAt("UINewContentPopup/textTitle"), "ContentUnlock_Patrol_Name");
    const auto* event = Analytics().Last("ContentsUnlock");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("ContentType"), "Patrol");
    EXPECT_EQ(event->Value("PlayerLevel"), "7");

    TapAndFly();
    EXPECT_TRUE(Visible("UINewContentPopup"));
    EXPECT_EQ(IconSprite(), "cu_icon_Challenge");
    EXPECT_EQ(closed, 0);
    // One event is sent for each content as it is shown: Patrol on opening and Challenge after the
    // first tap.
    EXPECT_EQ(Analytics().Count("ContentsUnlock"), 2);

    TapAndFly();
    EXPECT_FALSE(Visible("UINewContentPopup"));
    EXPECT_FALSE(ScreenLinks::IsOpen<INewContentPopup>());
    EXPECT_EQ(closed, 1);
    // Further frames after closing must not raise the close event a second time.
    Frames(10);
    EXPECT_EQ(closed, 1);
}

TEST_F(NewContent, TheIconFliesToItsButtonOrStaysWithoutOne) {
    // A bare object with the lobby's name and one button under it is enough for the flight to find
    // its target. Only btnChallenge exists, so Challenge has somewhere to fly and Inventory does
    // not.
    platform::GameObject* lobby = platform::GameObject::Create("UISinglePlayLobby");
    platform::GameObject* button = platform::GameObject::Create("btnChallenge", &lobby->transform());
    button->transform().SetPosition({300, -200, 0});
    Unlock(1, "Challenge");
    Unlock(2, "Inventory");
    ScreenLinks::Open<INewContentPopup>();
    // Read before the first tap, while the icon has not moved, to compare with both the next
    // content's start and the flight that never leaves.
    const platform::Vector3 rest = Icon();
    const platform::Vector3 landed = TapAndFly();
    EXPECT_NEAR(landed.x, 300, 0.01);
    EXPECT_NEAR(landed.y, -200, 0.01);
    EXPECT_EQ(Icon(), rest) << "the next content starts from the resting place";
    EXPECT_EQ(IconSprite(), "cu_icon_Inventory");
    const platform::Vector3 stayed = TapAndFly();
    EXPECT_EQ(stayed, rest) << "no page bar button exists, so the icon stays";
}

TEST_F(NewContent, AFlagThatNamesNoContentShowsNothingAndStillCloses) {
    Unlock(5, "NoSuchContent");
    int closed = 0;
    ScreenLinks::Get<INewContentPopup>()->OnCloseCallback().AddListener([&closed] { ++closed; });
    ScreenLinks::Open<INewContentPopup>();
    EXPECT_EQ(TextAt("UINewContentPopup/textTitle"), "");
    EXPECT_EQ(Analytics().Count("ContentsUnlock"), 0);
    // There is no further content to change the sprite, so it is the hiding of the popup that ends
    // the loop in TapAndFly.
    TapAndFly();
    EXPECT_FALSE(Visible("UINewContentPopup"));
    EXPECT_EQ(closed, 1);
}

// ---------------------------------------------------------------- level-up

class RecordingOverlay : public RewardFlyStub {
public:
    using RewardFlyStub::AddReward;
    // Keeps the records instead of flying them, one entry per call. Overriding one overload would
    // hide the base's others, which is why the using declaration stands above.
    void AddReward(const std::vector<RewardDataRecord>& records) override { added.push_back(records); }
    std::vector<std::vector<RewardDataRecord>> added;
    // Raised by the open binding in LevelUp::SetUp, not by this class.
    int opened = 0;
};

class LevelUp : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        // Both ways of reaching the overlay give the same recorder, but just open raises the
        // counter. Fetching it with get is therefore not mistaken for a flight.
        ScreenLinks::Binding<IUIRewardMoveAction> binding;
        binding.get = [this]() -> IUIRewardMoveAction* { return &overlay_; };
        binding.open = [this]() -> IUIRewardMoveAction* {
            ++overlay_.opened;
            return &overlay_;
        };
        ScreenLinks::Bind<IUIRewardMoveAction>(std::move(binding));
        // Notes how many flights had been opened at the moment of closing; a flight started before
        // the event would make the noted number one too high.
        ScreenLinks::Get<ISinglePlayLevelUpPopup>()->OnCloseCallback().AddListener(
            [this] { events_.push_back(overlay_.opened); });
    }
    static int SlotCount() {
        return platform::UiDriver::Find("UISinglePlayLevelUpPopup/slotContainer")->transform().ChildCount();
    }

    RecordingOverlay overlay_;
    std::vector<int> events_;  // the overlay's open count when each close event ran
};

TEST_F(LevelUp, EachLevelShowsItsRowsAndFliesThemAfterTheCloseEvent) {
    struct Row {
        const char* slot;
        const char* shown;  // the count or level text of the slot
    };
    struct Case {
        std::vector<RewardDataRecord> rewards;
        std::vector<Row> rows;
    };
    // Currency amounts get thousands separators, so 2000 reads x2,000, while gear shows its level
    // in another text object. The empty case checks that a level without rewards starts no flight.
    const Case cases[] = {
        {{Reward(DataType::AccountExp, 0, 30), Reward(DataType::Currency, 1, 2000),
          Reward(DataType::Gear, 101, 1)},
         {{"UIRewardSlot_0/textCrnCount", "x30"},
          {"UIRewardSlot_1/textCrnCount", "x2,000"},
          {"UIRewardSlot_2/textGearLevel", "Lv.1"}}},
        {{}, {}},
        {{Reward(DataType::Energy, 0, 5)}, {{"UIRewardSlot_0/textCrnCount", "x5"}}},
    };
    // Counts the cases with rewards so far. The close events must note 0, 1 and 1, while the
    // overlay's counter after each case is 1, 1 and 2: the second case has no rewards and adds
    // nothing.
    int flights = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        ScreenLinks::Get<ISinglePlayLevelUpPopup>()->Build(c.rewards);
        ScreenLinks::Open<ISinglePlayLevelUpPopup>();
        EXPECT_EQ(TextAt("UISinglePlayLevelUpPopup/textLevel"), "7");
        EXPECT_EQ(SlotCount(), static_cast<int>(c.rows.size()));
        for (const Row& row : c.rows)
            EXPECT_EQ(TextAt("UISinglePlayLevelUpPopup/slotContainer/" + std::string(row.slot)), row.shown);
        ASSERT_TRUE(Click("UISinglePlayLevelUpPopup/btnClose"));
        // The slots are counted after a frame has passed, which gives their destruction time to
        // take effect.
        Frame();
        EXPECT_EQ(SlotCount(), 0) << "closing destroys the slots";
        ASSERT_EQ(events_.size(), i + 1);
        EXPECT_EQ(events_.back(), flights) << "the close event runs before the flight";
        if (!c.rewards.empty())
            ++flights;
        EXPECT_EQ(overlay_.opened, flights);
        ASSERT_EQ(overlay_.added.size(), static_cast<std::size_t>(flights));
        if (!c.rewards.empty()) {
            EXPECT_EQ(overlay_.added.back(), c.rewards);
        }
    }
}

// ---------------------------------------------------------------- challenge

TEST_F(Popups, EachChallengeStageHasItsLineAndATapStartsItInChallengeMode) {
    // An empty scene under this name gives the tap something to load, without the real game scene.
    platform::SceneManager::Register("SingleModeScene", [](platform::Scene&) {});
    const auto stages = DataManager::Instance()->ChallengeGame().All();
    // The tap below is on slot 2, so there must be at least three stages.
    ASSERT_GE(stages.size(), 3u);
    ScreenLinks::Open<IChallengePopup>();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const std::string path = "UIChallengePopup/chapterRoot/UIChallengeSlot_" + std::to_string(i);
        EXPECT_EQ(TextAt(path + "/text"),
                  std::to_string(stages[i].Id) + ". 너 따위가 감히 나를 클리어 할 수 있을까?");
    }
    EXPECT_EQ(platform::UiDriver::Find("UIChallengePopup/chapterRoot")->transform().ChildCount(),
              static_cast<int>(stages.size()));
    // Set to another mode first, so that finding Challenge afterwards proves that the tap wrote
    // it.
    MyPlayerPrefs::SetString("GameMode", "Normal");
    ASSERT_TRUE(Click("UIChallengePopup/chapterRoot/UIChallengeSlot_2"));
    // The stage's Id from the table is stored, not its place in the list, though the slot is named
    // by that place.
    EXPECT_EQ(MyPlayerPrefs::GetInt("SelectChallengeChapterKey", 0), stages[2].Id);
    EXPECT_EQ(MyPlayerPrefs::GetString("GameMode", ""), "Challenge");
    // The scene change is not checked straight after the tap but a few frames later.
    Frames(3);
    EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "SingleModeScene");
}

// ---------------------------------------------------------------- lost connection

TEST_F(Popups, BackOnTheConnectionLostWarningOverAPopupStillQuits) {
    ScreenLinks::Open<IMailPopup>();
    ScreenLinks::Open<ISettingPopup>();
    ApiNetworkManager::CloseApplicationWithPopUp("LOST CONNECT http://game.test:8470/api/");
    ASSERT_TRUE(Visible("UIWarning"));
    Frame();
    EXPECT_FALSE(platform::Engine::QuitRequested());
    // Press and release are queued together and handled in the next frame. Two popups are open
    // beneath the warning, yet the key has to reach the warning and close it. The quit request is
    // checked one frame after that.
    platform::Input::Queue({platform::InputEvent::Kind::KeyDown, platform::KeyCode::Escape});
    platform::Input::Queue({platform::InputEvent::Kind::KeyUp, platform::KeyCode::Escape});
    Frame();
    EXPECT_FALSE(Visible("UIWarning"));
    Frame();
    EXPECT_TRUE(platform::Engine::QuitRequested());
}

}  // namespace
}  // namespace tqv::test
