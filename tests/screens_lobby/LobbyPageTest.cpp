// What the lobby's main page and its page bar show and open: the selected chapter with its best
// time, the buddy figures by slot, each entry button's screen, and the page bar's highlight.
#include <algorithm>
#include <tuple>

#include "LobbyScreenFixture.h"
#include "account/FakeScreens.h"
#include "account/links/IAttendancePopup.h"
#include "account/links/IChallengePopup.h"
#include "account/links/IChapterRewardPopup.h"
#include "account/links/IChapterSelectPopup.h"
#include "account/links/IDailyRefreshShopPopup.h"
#include "account/links/IMailPopup.h"
#include "account/links/INewbieWeeklyQuestPopup.h"
#include "account/links/IPatrolPopup.h"
#include "account/links/ISettingPopup.h"
#include "account/links/ISinglePlayEvolvePage.h"
#include "account/links/ISinglePlayGearPage.h"
#include "account/links/ISinglePlayQuestAchievementPopup.h"
#include "account/links/ISinglePlayShopPage.h"
#include "base/LogCapture.h"
#include "framework/LocalizeManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "screens/lobby/UIContentUnlock.h"
#include "screens/lobby/UISinglePlayLobbyButtons.h"

namespace tqv::test {
namespace {

// Opens the lobby over an arranged account and compares what its main page and page bar show with
// what the account holds. Stored preferences and chapter records must be in place before the lobby
// opens, while the figures are redrawn by an explicit call after a change. Screens behind the
// buttons are replaced by fakes that note their opening, so a tap can be checked without the real
// screens. Several tests tap in sequence, and the state left by one tap is the starting point of
// the next.
class LobbyPage : public LobbyScreenFixture {
protected:
    // Writes a chapter's record whether it was cleared or not; the last argument decides. The
    // chapter number is also the record id, so a second call for the same chapter replaces the
    // first.
    static void Clear(int chapter, float bestMinutes, bool clear) {
        PlayerClearFieldDataRecord field;
        field.Id = chapter;
        field.DataId = chapter;
        field.BestMinutes = bestMinutes;
        field.IsClear = clear;
        Player().ClearField()->AddOrUpdate(field);
    }
};

// One row holds the preference and records before the opening, and the chapter and time expected
// after it.
struct ChapterCase {
    const char* when;
    int stored;
    std::vector<std::tuple<int, float, bool>> records;  // chapter, best minutes, cleared
    int selected;
    const char* time;  // empty: the clear label shows instead
};

class LobbyChapter : public LobbyPage, public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(LobbyChapter, ShowsItsNameAndTheBestTimeOfTheLastPlayableOne) {
    const ChapterCase& c = GetParam();
    // The stored choice must be set before the lobby opens, because opening reads it and writes
    // the corrected chapter back, as the first check below shows.
    MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, c.stored);
    for (const auto& [chapter, minutes, cleared] : c.records)
        Clear(chapter, minutes, cleared);
    OpenLobby();
    EXPECT_EQ(MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, 0), c.selected);
    EXPECT_EQ(
        TextAt("UISinglePlayLobby/textSelectChapter"),
        LocalizeManager::Instance().GetText("Chapter_" + std::to_string(c.selected) + "_Name", c.selected));
    // The time and the clear label exclude each other, so an empty expected time also demands that
    // the clear label is visible.
    const bool timed = c.time[0] != '\0';
    EXPECT_EQ(Visible("UISinglePlayLobby/textTime"), timed);
    EXPECT_EQ(Visible("UISinglePlayLobby/textClear"), !timed);
    if (timed) {
        EXPECT_EQ(TextAt("UISinglePlayLobby/textTime"), c.time);
    }
}

// With chapter 1 cleared, chapter 2 is the last playable one, so a stored 4 falls back to 2, which
// has no record and shows 00:00. A stored 1 stays 1 in the same situation and shows the clear
// label. 61.5 minutes are 1 hour, 1 minute and 30 seconds, and the label carries just the minutes
// and seconds, 01:30.
INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyChapter,
    ::testing::Values(
        ChapterCase{"nothing stored, nothing cleared", -1, {}, 1, "00:00"},
        ChapterCase{"a stored chapter beyond the last playable one", 4, {{1, 2.5f, true}}, 2, "00:00"},
        ChapterCase{"61.5 minutes on the last playable chapter", 1, {{1, 61.5f, false}}, 1, "01:30"},
        ChapterCase{"a cleared chapter below the last playable one", 1, {{1, 3, true}}, 1, ""}));

TEST_F(LobbyPage, FiguresShowTheBuddiesOfTheirSlotsOnly) {
    OpenLobby();
    EXPECT_FALSE(Visible("UISinglePlayLobby/goMob"));

    // The first number is the id of the owned buddy, the second its table row. The equipment below
    // refers to the owned id.
    for (const auto& [id, dataId] : {std::pair{11, 1}, std::pair{12, 2}}) {
        PlayerBuddyDataRecord buddy;
        buddy.Id = id;
        buddy.DataId = dataId;
        Player().Buddy()->AddOrUpdate(buddy);
    }
    PlayerGearEquipDataRecord equip;
    equip.Id = 1;
    // The position in this list is the figure's index and 0 is an empty slot. Buddy 11 therefore
    // stands at figure_0 and buddy 12 at figure_2, while figure_1 stays hidden.
    equip.EquipBuddyIds = {11, 0, 12, 0, 0};
    Player().Gear()->UpdateGearEquip(equip);
    // The lobby was already open when the equipment changed, so the figures are rebuilt by hand.
    UIManager::Instance().GetUI<UISinglePlayLobby>()->SetSkeletons();

    EXPECT_TRUE(Visible("UISinglePlayLobby/goMob"));
    EXPECT_TRUE(Visible("UISinglePlayLobby/goMob/figure_0"));
    EXPECT_FALSE(Visible("UISinglePlayLobby/goMob/figure_1"));
    EXPECT_TRUE(Visible("UISinglePlayLobby/goMob/figure_2"));
    // Figure 2 carries buddy 12 with table row 2, so its skeleton shows that the lookup went from
    // slot to owned buddy to row, and not from the slot index alone.
    auto* figure = platform::UiDriver::Find("UISinglePlayLobby/goMob/figure_2/skelGraphics_2")
                       ->GetComponent<platform::SkeletonAnimation>();
    ASSERT_NE(figure->Data(), nullptr);
    EXPECT_EQ(figure->Data()->Name(), "buddy_breeze_SkeletonData");
    EXPECT_FLOAT_EQ(figure->timeScale, 0.4f);
}

TEST_F(LobbyPage, EachEntryButtonOpensItsScreen) {
    // The fakes report in two ways: some write "<name>.Open" into this journal, the linked ones
    // count in opened_. They are locals declared before the lobby opens and stay alive through all
    // the taps.
    Journal journal;
    FakeRefreshed<IAttendancePopup> attendance("AttendancePopup", journal);
    FakeRefreshed<IChapterRewardPopup> chapterReward("ChapterRewardPopup", journal);
    FakeRefreshed<IMailPopup> mail("UIMailPopup", journal);
    FakeDotted<INewbieWeeklyQuestPopup> newbie("UINewbieWeeklyQuestPopup", journal);
    FakeDotted<ISinglePlayQuestAchievementPopup> quest("UISinglePlayQuestAchievementPopup", journal);
    LinkedScreen<IChallengePopup> challenge("UIChallengePopup", opened_);
    LinkedScreen<IChapterSelectPopup> chapterSelect("ChapterSelectPopup", opened_);
    LinkedScreen<IDailyRefreshShopPopup> dailyShop("UIDailyRefreshShopPopup", opened_);
    LinkedScreen<ISettingPopup> settings("UISettingPopup", opened_);
    const std::pair<const char*, const char*> entries[] = {
        {"btnQuest", "UISinglePlayQuestAchievementPopup"},
        {"btnAttendance", "AttendancePopup"},
        {"btnChapterSelect", "ChapterSelectPopup"},
        {"btnChapterReward", "ChapterRewardPopup"},
        {"btnMail", "UIMailPopup"},
        {"btnChallenge", "UIChallengePopup"},
        {"btnSettings", "UISettingPopup"},
        {"btnDailyShop", "UIDailyRefreshShopPopup"},
    };
    OpenLobby();
    for (const auto& [button, screen] : entries) {
        EXPECT_TRUE(platform::UiDriver::Click(std::string("UISinglePlayLobby/") + button));
        // Adds both kinds of report, so one check fits all rows; the report a screen doesn't use
        // contributes 0. A total of 1 also rules out a double opening.
        const int opens =
            opened_[screen] + static_cast<int>(std::ranges::count(journal, std::string(screen) + ".Open"));
        EXPECT_EQ(opens, 1) << button;
    }
}

TEST_F(LobbyPage, PatrolOpensItsPopupOrAsksForADueCheck) {
    Journal journal;
    FakeRefreshed<IPatrolPopup> patrol("UIPatrolPopup", journal);
    PlayerPatrolDataRecord record;
    record.Id = 1;
    record.Chapter = 1;
    // With both times at the server's now no check is due, so the tap opens the popup directly.
    record.LastRewardAt = Network().ServerTime();
    record.LastCheckAt = Network().ServerTime();
    Player().Patrol()->AddOrUpdate(record);
    OpenLobby();
    EXPECT_TRUE(platform::UiDriver::Click("UISinglePlayLobby/btnPatrol"));
    EXPECT_EQ(journal, Journal{"UIPatrolPopup.Open"});

    // Moves the last check five hours back under the same record id. The tap must now post the
    // check request and leave the journal with its single earlier opening.
    record.LastCheckAt = Network().ServerTime() + std::chrono::hours(-5);
    Player().Patrol()->AddOrUpdate(record);
    EXPECT_TRUE(platform::UiDriver::Click("UISinglePlayLobby/btnPatrol"));
    const std::vector<std::string> names = PostedNames();
    EXPECT_NE(std::ranges::find(names, "PlayerPatrolCheck"), names.end());
    EXPECT_EQ(journal, Journal{"UIPatrolPopup.Open"}) << "the check's reply opens it";
}

TEST_F(LobbyPage, ThePageBarHighlightsOnePageAtATime) {
    Journal journal;
    FakeShopPage shop("UISinglePlayShopPage", journal);
    FakeGearPage gear("UISinglePlayGearPage", journal);
    FakeRefreshed<ISinglePlayEvolvePage> evolve("UISinglePlayEvolvePage", journal);
    OpenLobby();
    auto* bar = UIManager::Instance().GetUI<UISinglePlayLobbyButtons>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CurrentPage(), UISinglePlayLobbyButtons::Page::Main);
    // The three flags describe all the fake pages after the tap, so a row also checks that the
    // page opened by the row before was closed.
    struct Case {
        const char* button;
        UISinglePlayLobbyButtons::Page page;
        bool shop, gear, evolve;  // open afterwards
    };
    // The order matters: Main is the starting page and comes last, so that its tap is a real
    // change of page. Going from Shop to Gear, for example, expects the shop to be closed again.
    const Case cases[] = {
        {"btnShop", UISinglePlayLobbyButtons::Page::Shop, true, false, false},
        {"btnGear", UISinglePlayLobbyButtons::Page::Gear, false, true, false},
        {"btnEvolve", UISinglePlayLobbyButtons::Page::Evolve, false, false, true},
        {"btnMain", UISinglePlayLobbyButtons::Page::Main, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const auto* selected = platform::UiDriver::Find(std::string("UISinglePlayLobbyButtons/") + c.button)
                                   ->GetComponent<platform::Animator>();
        EXPECT_TRUE(platform::UiDriver::Click(std::string("UISinglePlayLobbyButtons/") + c.button));
        EXPECT_EQ(bar->CurrentPage(), c.page);
        // Only the latest trigger is compared, because an animator keeps its earlier ones in the
        // history.
        EXPECT_EQ(selected->TriggerHistory().back(), "selected");
        EXPECT_EQ(shop.IsOpen(), c.shop);
        EXPECT_EQ(gear.IsOpen(), c.gear);
        EXPECT_EQ(evolve.IsOpen(), c.evolve);
    }
    // The loop ended on Main, so asking for Main again must leave the number of triggers
    // unchanged.
    const std::size_t fired = bar->animMain->TriggerHistory().size();
    bar->SetPageState(UISinglePlayLobbyButtons::Page::Main);
    EXPECT_EQ(bar->animMain->TriggerHistory().size(), fired) << "the current page fires nothing";
}

TEST_F(LobbyPage, ALockedContentShowsItsLockUntilItsFlagArrives) {
    OpenLobby();
    Frame();
    EXPECT_TRUE(Visible("UISinglePlayLobby/btnPatrol/goLock"));
    EXPECT_TRUE(platform::UiDriver::Click("UISinglePlayLobby/btnPatrol"))
        << "a locked button stays pressable";
    // The lock is expected to go as soon as the flag arrives, without another frame.
    AddFlag(5, PlayerFlagType::ContentUnlock, "Patrol");
    EXPECT_FALSE(Visible("UISinglePlayLobby/btnPatrol/goLock"));
}

TEST_F(LobbyPage, AnUnknownContentNameIsLoggedAndLeavesTheLookAlone) {
    base::LogCapture log;
    // A bare object is enough here, since the name is turned into a content type without an open
    // lobby.
    platform::GameObject* button = platform::GameObject::Create("btnSomething");
    auto* unlock = button->AddComponent<UIContentUnlock>();
    EXPECT_FALSE(unlock->SetContentType("Casino"));
    // A name that can't be matched leaves the type at None, and the return value tells the caller
    // about it.
    EXPECT_EQ(unlock->contentType, ContentType::None);
    EXPECT_TRUE(log.Contains("'Casino' is no ContentType"));
}

}  // namespace
}  // namespace tqv::test
