// The level-down and grade-down popup through its real template over the shipped tables: what each
// tab previews for a gear, the requests its buttons post, the refusals, and the result it opens.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MergeScreenFixture.h"
#include "account/links/ISinglePlayGearLevelDownPopup.h"
#include "packets/RequestPackets/PlayerGearGradeDown.h"
#include "packets/RequestPackets/PlayerGearLevelDown.h"
#include "platform/Image.h"
#include "screens/merge/UISinglePlayGearLevelDownPopup.h"

namespace tqv::test {
namespace {

// Root of the UI paths below; child names are appended after a slash.
constexpr const char* kPopup = "UISinglePlayGearLevelDownPopup";

// One preview: the gear slot's level text, or a currency slot's icon and count.
struct Preview {
    std::string picture;  // gear picture or currency icon
    std::string text;     // "Lv.1" or "x608"
    // Lets a whole list be compared at once, so a wrong order or an extra slot fails as well as a
    // wrong count.
    bool operator==(const Preview&) const = default;
};

// GoogleTest finds this by argument lookup and prints a mismatch as "Currency_Gold x608" instead
// of raw bytes.
void PrintTo(const Preview& p, std::ostream* os) {
    *os << p.picture << " " << p.text;
}

class LevelDownPopup : public MergeScreenFixture {
protected:
    // The gear must be owned before Build, because the record is looked up by id and dereferenced.
    // The grade-down tab is clicked last, since the popup opens on level down. The checks are
    // EXPECT because ASSERT can't be used in a function that returns a value.
    UISinglePlayGearLevelDownPopup& OpenWith(std::int64_t id, int dataId, int level, bool gradeDown) {
        Own(id, dataId, level);
        auto* popup = ScreenLinks::Open<ISinglePlayGearLevelDownPopup>();
        EXPECT_NE(popup, nullptr);
        popup->Build(*Player().Gear()->GetById(id));
        if (gradeDown) {
            EXPECT_TRUE(Click(std::string(kPopup) + "/btnGradeDownTab"));
        }
        return *UIManager::Instance().GetUI<UISinglePlayGearLevelDownPopup>();
    }
    // The previews in order, as a player reads them.
    static std::vector<Preview> Previews() {
        std::vector<Preview> previews;
        const std::string container = std::string(kPopup) + "/materialContainer";
        // Both slot kinds share one numbering by place in the container: a gear at 0 is followed
        // by gold at 1 and scrolls at 2. Six places leave room beyond the longest expected list of
        // four, so surplus slots are caught. Hidden places are skipped and don't end the scan.
        for (int i = 0; i < 6; ++i) {
            const std::string gear = container + "/SinglePlayGearSlot_" + std::to_string(i);
            const std::string currency = container + "/SinglePlayCurrencySlot_" + std::to_string(i);
            if (Visible(gear))
                previews.push_back({Picture(gear + "/imageSlot"), TextAt(gear + "/textLevel")});
            else if (Visible(currency))
                previews.push_back({Picture(currency + "/imageSlot"), TextAt(currency + "/textCount")});
        }
        return previews;
    }
    static std::string Picture(const std::string& path) {
        platform::GameObject* object = platform::UiDriver::Find(path);
        // A missing object or one without an image gives an empty name, which shows up as a
        // mismatch in the comparison instead of a crash.
        auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
        return image ? image->spriteName : "";
    }
};

struct PreviewCase {
    const char* name;
    int dataId;
    // The refund covers the steps below this level: level 5 gives back four scrolls and 608 gold,
    // level 2 one scroll and 100 gold, level 1 nothing.
    int level;
    // A grade down also returns the levels: row 106 at level 5 gives the same 608 gold and four
    // scrolls, plus two jokers.
    bool gradeDown;
    std::vector<Preview> previews;
    const char* alert;  // the alert object shown instead, when there are no previews
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.name;
}

// Gold of levels 1 to 4: 100 + 132 + 168 + 208.
const PreviewCase kPreviewCases[] = {
    {"LevelFiveRefundsFourLevels",
     101,
     5,
     false,
     {{"Gear_Las", "Lv.1"}, {"Currency_Gold", "x608"}, {"Currency_ScrollWP", "x4"}},
     nullptr},
    {"LevelTwoNeckRefundsItsScroll",
     701,
     2,
     false,
     {{"Gear_Neck1", "Lv.1"}, {"Currency_Gold", "x100"}, {"Currency_ScrollNeck", "x1"}},
     nullptr},
    {"LevelOneHasNothingToTakeBack", 101, 1, false, {}, "levelDownView/levelDownAlert"},
    {"EpicTwoAtLevelOneRefundsJokersOnly",
     109,
     1,
     true,
     {{"Gear_Las", "Lv.1"}, {"Currency_JokerWPEpic", "x2"}},
     nullptr},
    {"EliteTwoRefundsLevelsAndJokers",
     106,
     5,
     true,
     {{"Gear_Las", "Lv.1"},
      {"Currency_Gold", "x608"},
      {"Currency_ScrollWP", "x4"},
      {"Currency_JokerWPElite", "x2"}},
     nullptr},
    {"EliteOneNeckRefundsOneJoker",
     705,
     1,
     true,
     {{"Gear_Neck1", "Lv.1"}, {"Currency_JokerNeckElite", "x1"}},
     nullptr},
    {"LegendOneRefundsOneJoker",
     112,
     1,
     true,
     {{"Gear_Las", "Lv.1"}, {"Currency_JokerWPLegend", "x1"}},
     nullptr},
    {"EpicZeroCannotGoDown", 107, 3, true, {}, "gradeDownView/gradeDownAlert"},
    {"RareCannotGoDown", 103, 1, true, {}, "gradeDownView/gradeDownAlert"},
};

class PreviewCases : public LevelDownPopup, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewCases, PreviewWhatComesBack) {
    const PreviewCase& c = GetParam();
    OpenWith(5, c.dataId, c.level, c.gradeDown);
    EXPECT_EQ(Previews(), c.previews);
    // The gear itself stays on show in every case, including those that end in an alert.
    EXPECT_TRUE(Visible(std::string(kPopup) + "/targetSinglePlayGearSlot/SinglePlayGearSlot"));
    // Both views are checked, so a tab change that shows one without hiding the other fails.
    EXPECT_EQ(Visible(std::string(kPopup) + (c.gradeDown ? "/gradeDownView" : "/levelDownView")), true);
    EXPECT_EQ(Visible(std::string(kPopup) + (c.gradeDown ? "/levelDownView" : "/gradeDownView")), false);
    if (c.alert) {
        // The alert's path is relative to the popup and lies inside the view of its own tab.
        EXPECT_TRUE(Visible(std::string(kPopup) + "/" + c.alert));
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(LevelDownPopup, PreviewCases, ::testing::ValuesIn(kPreviewCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDownPopup, LevelDownPostsTheGearAndLogsTheLevelEvent) {
    OpenWith(5, 101, 4, false);
    ASSERT_TRUE(Click(std::string(kPopup) + "/levelDownView/btnLevelDown"));
    // PostQueued gives the number of requests sent, so with exactly one the request at index 0 is
    // the one from this click.
    ASSERT_EQ(PostQueued(), 1u);
    const auto posted = Posted<RequestPackets::PlayerGearLevelDown>(0);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->GearId, 5);
    const auto* event = Analytics().Last("GearLevel");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("GearGradeId"), "101");
    // The level before the step down, since no reply has been handled here.
    EXPECT_EQ(event->Value("GearLevel"), "4");
    // The two flags tell a level down from a level up within the same event.
    EXPECT_EQ(event->Value("GearLevelDown"), "1");
    EXPECT_EQ(event->Value("GearLevelupOnce"), "0");
}

TEST_F(LevelDownPopup, GradeDownPostsTheGear) {
    OpenWith(6, 109, 1, true);
    ASSERT_TRUE(Click(std::string(kPopup) + "/gradeDownView/btnGradeDown"));
    ASSERT_EQ(PostQueued(), 1u);
    const auto posted = Posted<RequestPackets::PlayerGearGradeDown>(0);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->GearId, 6);
    // Logged with the click: the test gives no reply, so the event doesn't wait for the server's
    // success.
    EXPECT_EQ(Analytics().Count("GearGradeDown"), 1);
}

TEST_F(LevelDownPopup, RefusalsShowTheirToastAndSendNothing) {
    // One gear that both tabs refuse: level 1 leaves no level to take back, and row 107 is among
    // those that can't go down a grade.
    OpenWith(5, 107, 1, false);
    ASSERT_TRUE(Click(std::string(kPopup) + "/levelDownView/btnLevelDown"));
    EXPECT_EQ(ToastText(), LocalizeManager::Instance().GetText("GearLevelDownAlert"));
    ASSERT_TRUE(Click(std::string(kPopup) + "/btnGradeDownTab"));
    ASSERT_TRUE(Click(std::string(kPopup) + "/gradeDownView/btnGradeDown"));
    EXPECT_EQ(ToastText(), LocalizeManager::Instance().GetText("GearGradeDownAlert"));
    // Counted once at the end, so it covers the clicks on both tabs.
    EXPECT_EQ(PostQueued(), 0u);
}

TEST_F(LevelDownPopup, TheTabSurvivesRebuildsAndOpeningStartsOnLevelDown) {
    // Starts on the grade-down tab, the one that isn't the default; otherwise neither keeping the
    // tab nor resetting it could be told apart.
    OpenWith(5, 106, 3, true);
    auto* popup = ScreenLinks::Get<ISinglePlayGearLevelDownPopup>();
    // Building again without closing must leave the player on the chosen tab.
    popup->Build(*Player().Gear()->GetById(5));
    EXPECT_TRUE(Visible(std::string(kPopup) + "/gradeDownView"));
    ASSERT_TRUE(Click(std::string(kPopup) + "/btnClose"));
    // Closing also clears the previews, so no slot of the last gear is left showing.
    EXPECT_FALSE(Visible(std::string(kPopup) + "/materialContainer/SinglePlayGearSlot_0"));
    // Only a fresh opening puts the tab back; the gear and the Build call are the same as before.
    ScreenLinks::Open<ISinglePlayGearLevelDownPopup>()->Build(*Player().Gear()->GetById(5));
    EXPECT_TRUE(Visible(std::string(kPopup) + "/levelDownView"));
    EXPECT_FALSE(Visible(std::string(kPopup) + "/gradeDownView"));
}

}  // namespace
}  // namespace tqv::test
