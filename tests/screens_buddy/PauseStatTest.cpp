// The pause popup's skills, buttons and projection switch, the stat popup's texts, the unit select.
#include "BuddyScreenFixture.h"
#include "account/links/IStatPopup.h"
#include "base/LogCapture.h"
#include "battle/StatManager.h"
#include "battle/links/ISinglePlayPausePopup.h"
#include "framework/GameSettings.h"
#include "platform/Camera.h"
#include "screens/run/UISinglePlayCheatPopup.h"
#include "screens/run/UISinglePlayPausePopup.h"
#include "screens/run/UISinglePlaySkillSlot.h"
#include "screens/run/UISinglePlayUnitSelect.h"
#include "skills/SkillContent.h"

namespace tqv::test {
namespace {

// Opens the pause popup through its link, as the battle would, then reads the concrete class for
// what the link does not offer.
class PausePopup : public BuddyScreenFixture {
protected:
    // The skills are set before the popup opens, so its slots can be filled on opening. The popup
    // is returned by reference because a second call works on the same object.
    UISinglePlayPausePopup& Pause(const std::vector<PlayerSkill*>& skills) {
        ISinglePlayPausePopup* popup = ScreenLinks::Get<ISinglePlayPausePopup>();
        popup->SetSkills(skills);
        ScreenLinks::Open<ISinglePlayPausePopup>();
        return *dynamic_cast<UISinglePlayPausePopup*>(popup);
    }
    // The camera is never passed to the popup; the MainCamera tag is what marks it as the one to
    // switch. The caller destroys it when the test needs another.
    static platform::Camera* MakeCamera(bool orthographic) {
        platform::GameObject* object = platform::GameObject::Create("BattleCamera");
        object->SetTag("MainCamera");
        auto* camera = object->AddComponent<platform::Camera>();
        camera->orthographic = orthographic;
        return camera;
    }
    // Gives 1 for a filled slot and 0 for an empty one, in slot order, so a whole row is compared
    // at once and a gap or a wrong order shows up.
    static std::vector<int> FilledSkills(const std::vector<UISinglePlaySkillSlot*>& slots) {
        std::vector<int> ids;
        for (const UISinglePlaySkillSlot* slot : slots)
            ids.push_back(slot->goSlotEnable->ActiveSelf() ? 1 : 0);
        return ids;
    }
};

TEST_F(PausePopup, TheLabelNamesTheProjectionATapSwitchesToAndTheTapResumes) {
    struct Case {
        bool orthographic;
        std::string label;
        std::string labelAfterTap;
    };
    // The label names the other projection, not the current one: a perspective camera reads 2D,
    // and after the tap, now orthographic, it reads 3D.
    const Case cases[] = {{false, "2D", "3D"}, {true, "3D", "2D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The recorded calls pile up across cases; without this the second case would see two
        // resume requests instead of one.
        Calls().clear();
        platform::Camera* camera = MakeCamera(c.orthographic);
        Pause({});
        EXPECT_EQ(TextAt("UISinglePlayPausePopup/_projectionType"), c.label);
        ASSERT_TRUE(Click("UISinglePlayPausePopup/_projectionTypeButton"));
        EXPECT_EQ(camera->orthographic, !c.orthographic);
        EXPECT_EQ(TextAt("UISinglePlayPausePopup/_projectionType"), c.labelAfterTap);
        EXPECT_EQ(Calls(), std::vector<std::string>{"RequestPauseResume"});
        // Removed so that the next case's camera is the only one tagged MainCamera.
        platform::DestroyImmediate(&camera->gameObject());
    }
}

TEST_F(PausePopup, ASecondPauseShowsTheSkillsLearnedSinceAndEmptiesTheRest) {
    PlayerSkill* base = Own(1, 2);
    PlayerSkill* missile = Own(2, 1);
    PlayerSkill* bomb = Own(3, 3);
    PlayerSkill* health = Own(51, 1);
    UISinglePlayPausePopup& popup = Pause({base, missile, bomb, health});
    ASSERT_EQ(popup.Slots().attacks.size(), 4u);
    EXPECT_TRUE(popup.Slots().base->goSlotEnable->ActiveSelf());
    // Skill 1 goes to the base slot and 51 to the passives, so only 2 and 3 take attack slots and
    // the last two stay empty.
    EXPECT_EQ(FilledSkills(popup.Slots().attacks), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(FilledSkills(popup.Slots().passives)[0], 1);
    ScreenLinks::Close<ISinglePlayPausePopup>();

    PlayerSkill* hammer = Own(4, 1);
    // Two attack skills shrink to one. The second slot must be cleared on this opening, and the
    // first must change from skill 2 to skill 4, which the name check below confirms.
    Pause({base, hammer, health});
    EXPECT_EQ(FilledSkills(popup.Slots().attacks), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(popup.Slots().attacks[0]->textSkillName->text,
              LocalizeManager::Instance().GetText(Row(4).SkillName));
}

TEST_F(PausePopup, ResumeAndLeaveGoToTheBattleCoreAndSettingsNeedsItsPopup) {
    Pause({});
    ASSERT_TRUE(Click("UISinglePlayPausePopup/btnResume"));
    ASSERT_TRUE(Click("UISinglePlayPausePopup/btnExit"));
    // The exact list also shows that opening the popup makes no call of its own.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RequestPauseResume", "OnClickExitBtn"}));
    // Started just before the tap so that the message can only come from the settings button.
    base::LogCapture log;
    ASSERT_TRUE(Click("UISinglePlayPausePopup/btnSetting"));
    EXPECT_TRUE(log.Contains("the settings popup cannot be opened"));
}

class StatPopup : public BuddyScreenFixture {};

// The chance and the life steal are stored as percentages, so 12.5 reads 12.5% and not 1250%; the
// damage and the size are factors, shown with an x in front.
TEST_F(StatPopup, ShowsTheStatsAsTheyAreWhenItOpens) {
    StatManager& stats = StatManager::Instance();
    stats.criticalChance = 12.5f;
    stats.criticalDamage = 1.5f;
    stats.skillSizeRate = 1.2f;
    stats.lifeSteal = 3;
    ScreenLinks::Open<IStatPopup>();
    EXPECT_EQ(TextAt("UISinglePlayStatPopup/textCriticalChance"), "12.5%");
    EXPECT_EQ(TextAt("UISinglePlayStatPopup/textCriticalDamage"), "x1.5");
    EXPECT_EQ(TextAt("UISinglePlayStatPopup/textSkillSize"), "x1.2");
    EXPECT_EQ(TextAt("UISinglePlayStatPopup/textLifeSteal"), "3%");
    // The texts are a snapshot taken on opening: a later change to the stat leaves 12.5% on
    // screen.
    stats.criticalChance = 40;
    EXPECT_EQ(TextAt("UISinglePlayStatPopup/textCriticalChance"), "12.5%");
    ASSERT_TRUE(Click("UISinglePlayStatPopup/btnClose"));
    EXPECT_FALSE(Visible("UISinglePlayStatPopup"));
}

class UnitSelect : public BuddyScreenFixture {};

// The expected slot count comes from the character table, so adding a row there needs no change
// here.
TEST_F(UnitSelect, OneSlotPerCharacterWithItsFourStats) {
    auto* screen = UIManager::Instance().OpenUI<UISinglePlayUnitSelect>();
    ASSERT_NE(screen, nullptr);
    const auto rows = DataManager::Instance()->Player().All();
    ASSERT_EQ(screen->Slots().size(), rows.size());
    // Checked before rows[0] is read below.
    ASSERT_FALSE(rows.empty());
    char expected[128];
    // Damage, health and jump power have no decimals and speed has one. Each value ends in a line
    // break, the last one included, so the text must match to the final break.
    std::snprintf(expected, sizeof(expected), "%.0f\n%.0f\n%.1f\n%.0f\n", rows[0].Damage, rows[0].Health,
                  rows[0].Speed, rows[0].JumpPower);
    EXPECT_EQ(TextAt("UISinglePlayUnitSelect/SinglePlayUnitSelectSlot_0/textStat"), expected);
    // Tapping a slot is accepted but does not close the screen.
    EXPECT_TRUE(Click("UISinglePlayUnitSelect/SinglePlayUnitSelectSlot_0"));
    EXPECT_TRUE(Visible("UISinglePlayUnitSelect"));
}

// With the skills' templates registered, so the table's skills count as built.
class CheatPopup : public BuddyScreenFixture {
protected:
    void SetUp() override {
        BuddyScreenFixture::SetUp();
        RegisterSkillContent();
    }
    // The switch is static and outlives the test, so it is put back here, which also happens when
    // an assertion ends the test early.
    void TearDown() override {
        GameSettings::ActiveCheat = false;
        BuddyScreenFixture::TearDown();
    }
};

TEST_F(CheatPopup, ATapGrantsTheSkillAtItsFifthLevelUnlessItsSlotsAreFull) {
    GameSettings::ActiveCheat = true;
    UIManager::Instance().OpenUI<UISinglePlayCheatPopup>();
    ASSERT_TRUE(Click("UISinglePlayCheatPopup/btnCheat_51"));
    // One call is made for each level, so reaching the fifth level from nothing takes five
    // identical calls, after which the popup closes.
    EXPECT_EQ(Calls(), std::vector<std::string>(5, "OnSelectedSkills 51"));
    EXPECT_FALSE(Visible("UISinglePlayCheatPopup"));

    Calls().clear();
    // With room for one passive and skill 52 in it, skill 51 has no slot left. The tap still
    // lands, but it makes no call and the popup stays open.
    player_->skillPassiveMaxCount = 1;
    Own(52, 1);
    UIManager::Instance().OpenUI<UISinglePlayCheatPopup>();
    ASSERT_TRUE(Click("UISinglePlayCheatPopup/btnCheat_51"));
    EXPECT_TRUE(Calls().empty()) << "the passive slots are full";
    EXPECT_TRUE(Visible("UISinglePlayCheatPopup"));
}

// Here the switch keeps its off state, which TearDown restores after each test. The button must
// not be found at all, which asks for more than a button that ignores taps.
TEST_F(CheatPopup, WithoutTheCheatSwitchItHasNoButtons) {
    UIManager::Instance().OpenUI<UISinglePlayCheatPopup>();
    EXPECT_EQ(platform::UiDriver::Find("UISinglePlayCheatPopup/btnCheat_51"), nullptr);
}

}  // namespace
}  // namespace tqv::test
