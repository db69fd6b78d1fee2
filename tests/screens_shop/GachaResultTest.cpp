// The gacha result popup as the gacha replies drive it: opened, then built with the results. The
// chest shows one result a tap, the grid then shows them all one every 0.1 s, and closing flies
// the rewards and, before the gear tutorial, starts the lobby's tutorial.
#include <optional>
#include <string>
#include <vector>

#include "ShopScreenFixture.h"
#include "account/links/ISinglePlayLobby.h"
#include "account/links/IUIRewardMoveAction.h"
#include "framework/LocalizeManager.h"
#include "screens/shop/UISinglePlayGachaResultPopup.h"

namespace tqv::test {
namespace {

// Opens the gacha result popup through its screen link, builds it from made-up results and taps
// through it, reading the visible objects after each tap or time step. Two recorders stand in for
// the reward flight and the lobby, so the tests can see what closing the popup sets off. The
// made-up diamond results are numbered by their amounts, which lets a count label tell which
// result is on show.
constexpr const char* kPopup = "UISinglePlayGachaResultPopup";
// The chest's one slot sits under resultGrid and has no index; the ten-result grid uses
// resultGrid10 with numbered slots, see GridCount.
const std::string kChestCount = "UISinglePlayGachaResultPopup/resultGrid/SinglePlayGachaResultSlot/textCount";

// Keeps one entry per flight, the number of rewards in it: {10} means one flight of ten, not ten
// flights of one. The other two overloads fail the test when called.
class RecordingFly : public IUIRewardMoveAction {
public:
    void AddReward(const std::vector<ValuableDropResultDataRecord>& rewards) override {
        flown.push_back(rewards.size());
    }
    void AddReward(const std::vector<RewardDataRecord>&) override {
        ADD_FAILURE() << "gacha results fly as drops";
    }
    void AddReward(const std::optional<PlayerGearDataRecord>&,
                   const std::vector<PlayerCurrencyDataRecord>&) override {
        ADD_FAILURE() << "gacha results fly as drops";
    }
    std::vector<std::size_t> flown;
    // Raised by the link's open function in SetUp and not by get, so it tells opening the flight
    // screen from merely looking it up.
    int opened = 0;
};

class RecordingLobby : public ISinglePlayLobby {
public:
    void Refresh() override {}
    void RefreshChapter() override {}
    void RefreshRedDot() override {}
    void SetSkeletons() override {}
    void CheckNewContentsUnlock() override {}
    // The one lobby call the tests count; the other overrides do nothing.
    void StartTutorial() override { ++tutorials; }
    int tutorials = 0;
};

class GachaResult : public ShopScreenFixture {
protected:
    // The base set-up runs first and the links are bound after it. The fixture owns both
    // recorders, and the links only hand out their addresses.
    void SetUp() override {
        ShopScreenFixture::SetUp();
        ScreenLinks::Binding<IUIRewardMoveAction> fly;
        fly.get = [this] { return &fly_; };
        fly.open = [this] {
            ++fly_.opened;
            return &fly_;
        };
        ScreenLinks::Bind<IUIRewardMoveAction>(std::move(fly));
        ScreenLinks::Binding<ISinglePlayLobby> lobby;
        lobby.get = [this] { return &lobby_; };
        ScreenLinks::Bind<ISinglePlayLobby>(std::move(lobby));
    }

    // Diamonds 1, 2, ... count, as a pull of count results.
    static std::vector<ValuableDropResultDataRecord> Diamonds(int count) {
        // Amounts start at 1, so the amount equals the place in the pull: the third result reads
        // "x3". A count of 0 gives an empty pull.
        std::vector<ValuableDropResultDataRecord> results;
        for (int i = 1; i <= count; ++i)
            results.push_back({2, DataType::Currency, i, false, 77, i});
        return results;
    }
    // Opens by the interface, then returns the concrete popup so that a test can call its handlers
    // directly. Build comes after opening, as a separate step.
    UISinglePlayGachaResultPopup& Show(const std::vector<ValuableDropResultDataRecord>& results) {
        auto* popup = ScreenLinks::Open<ISinglePlayGachaResultPopup>();
        EXPECT_NE(popup, nullptr);
        popup->Build(results);
        return *UIManager::Instance().GetUI<UISinglePlayGachaResultPopup>();
    }
    static std::string GridCount(int index) {
        return std::string(kPopup) + "/resultGrid10/SinglePlayGachaResultSlot_" + std::to_string(index) +
               "/textCount";
    }
    // The grid slots shown.
    static int GridSlots() {
        // Counts up from slot 0 and stops at the first one not visible, so slots shown after a gap
        // would not be counted.
        int shown = 0;
        while (Visible(GridCount(shown)))
            ++shown;
        return shown;
    }

    RecordingFly fly_;
    RecordingLobby lobby_;
};

TEST_F(GachaResult, ASingleResultHasNoSkipAndClosesOnTheFirstTap) {
    Show(Diamonds(1));
    EXPECT_FALSE(Visible(kPopup + std::string("/btnSkip10")));
    EXPECT_EQ(TextAt(kChestCount), "x1");
    // A currency has no grade to show, so only the name label appears.
    EXPECT_FALSE(Visible(kPopup + std::string("/goResult/textGrade")));
    EXPECT_TRUE(Visible(kPopup + std::string("/goResult/textName")));
    ASSERT_TRUE(Click(kPopup + std::string("/btnNext")));
    EXPECT_FALSE(Visible(kPopup));
    EXPECT_EQ(fly_.flown, std::vector<std::size_t>{1});
    EXPECT_EQ(fly_.opened, 1);
    EXPECT_EQ(lobby_.tutorials, 1) << "the gear tutorial is not done";
}

TEST_F(GachaResult, AGearShowsItsGradeAndName) {
    // The expected texts are looked up by way of the tables: grade row 102 gives the grade's text
    // key and, through GearTypeDataId, the type row with the name. The test needs those rows but
    // no fixed wording.
    const GearGradeData* grade = DataManager::Instance()->GearGrade().GetByDataId(102);
    ASSERT_NE(grade, nullptr);
    const GearTypeData* type = DataManager::Instance()->GearType().GetByDataId(grade->GearTypeDataId);
    ASSERT_NE(type, nullptr);
    Show({{102, DataType::Gear, 1, false, 77, 1}});
    EXPECT_EQ(TextAt(kPopup + std::string("/goResult/textGrade")),
              LocalizeManager::Instance().GetText("GearGrade_" + std::string(EnumName(grade->GearGradeType)) +
                                                  "_Name"));
    EXPECT_EQ(TextAt(kPopup + std::string("/goResult/textName")),
              LocalizeManager::Instance().GetText(type->DisplayName));
}

TEST_F(GachaResult, TenResultsAreTappedThroughThenFillTheGridOneEveryTenthOfASecond) {
    Show(Diamonds(10));
    EXPECT_TRUE(Visible(kPopup + std::string("/btnSkip10")));
    EXPECT_EQ(TextAt(kChestCount), "x1");
    // The popup opens on result 1, so tap 1 shows "x2" and tap 9 shows "x10". Only the tenth tap
    // swaps the chest for the grid.
    for (int tap = 1; tap <= 9; ++tap) {
        ASSERT_TRUE(Click(kPopup + std::string("/btnNext")));
        EXPECT_EQ(TextAt(kChestCount), "x" + std::to_string(tap + 1)) << "tap " << tap;
    }
    EXPECT_FALSE(Visible(kPopup + std::string("/resultView10")));
    ASSERT_TRUE(Click(kPopup + std::string("/btnNext")));
    EXPECT_FALSE(Visible(kPopup + std::string("/chest")));
    EXPECT_TRUE(Visible(kPopup + std::string("/resultView10")));
    // After 3 steps 3 slots show; steps 11 and 12 must still give 10, so the fill stops with the
    // last result.
    for (int step = 1; step <= 12; ++step) {
        Frame(0.1f);
        EXPECT_EQ(GridSlots(), std::min(step, 10)) << "after " << step << " tenths";
    }
    // Slot 9 is the tenth, counted from 0; "x10" there shows that the grid keeps the order of the
    // pull.
    EXPECT_EQ(TextAt(GridCount(9)), "x10");
    ASSERT_TRUE(Click(kPopup + std::string("/resultView10/btnClose")));
    EXPECT_EQ(fly_.flown, std::vector<std::size_t>{10});
    Frame();
    EXPECT_EQ(GridSlots(), 0) << "the grid goes with the close";
}

TEST_F(GachaResult, SkipGoesStraightToTheGridAndLaterTapsDoNotStartItAgain) {
    UISinglePlayGachaResultPopup& popup = Show(Diamonds(10));
    ASSERT_TRUE(Click(kPopup + std::string("/btnSkip10")));
    EXPECT_TRUE(Visible(kPopup + std::string("/resultView10")));
    // Half a second leaves the fill part-way, which is when a second skip or tap could start it
    // over. The handlers are called directly, so the check does not depend on the buttons still
    // being shown.
    Frames(5, 0.1f);
    popup.OnClickSkip10();
    popup.OnClickNext();
    Frames(20, 0.1f);
    EXPECT_EQ(GridSlots(), 10);
    // A Next during the fill must not close the popup either.
    EXPECT_TRUE(Visible(kPopup));
}

TEST_F(GachaResult, AnEmptyPullShowsNothingAndClosesWithoutAFlight) {
    Show({});
    EXPECT_FALSE(Visible(kPopup + std::string("/goResult")));
    EXPECT_FALSE(Visible(kPopup + std::string("/btnSkip10")));
    ASSERT_TRUE(Click(kPopup + std::string("/btnNext")));
    EXPECT_FALSE(Visible(kPopup));
    EXPECT_TRUE(fly_.flown.empty());
    // With nothing to fly, the flight screen must not even be opened.
    EXPECT_EQ(fly_.opened, 0);
}

}  // namespace
}  // namespace tqv::test
