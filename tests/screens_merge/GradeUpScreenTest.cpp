// The merge screen through its real template: picking a gear, filling its material places from the
// list of gears and joker units, the request it posts, merge-all, and the recycled list keeping
// what is in a material place apart from the cells that happen to show it.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MergeScreenFixture.h"
#include "packets/RequestPackets/PlayerGearGradeUp.h"
#include "packets/RequestPackets/PlayerGearGradeUpAvailable.h"
#include "platform/ScrollList.h"
#include "screens/merge/SinglePlayGradeUpGearSlot.h"
#include "screens/merge/UISinglePlayGearGradeUpPopup.h"

namespace tqv::test {
namespace {

constexpr const char* kScreen = "UISinglePlayGearGradeUpPopup";

class GradeUpScreen : public MergeScreenFixture {
protected:
    UISinglePlayGearGradeUpPopup& Open() {
        screen_ = UIManager::Instance().OpenUI<UISinglePlayGearGradeUpPopup>();
        EXPECT_NE(screen_, nullptr);
        return *screen_;
    }
    // The list cell index of an owned gear, as the screen sorted them.
    int IndexOf(std::int64_t gearId) const {
        const auto& gears = screen_->PlayerGears();
        for (int i = 0; i < static_cast<int>(gears.size()); ++i)
            if (gears[i].Id() == gearId)
                return i;
        ADD_FAILURE() << "gear " << gearId << " is not listed";
        return -1;
    }
    static std::string Cell(int index) {
        return std::string(kScreen) + "/SinglePlayGradeUpGearSlot_" + std::to_string(index);
    }
    std::string GearCell(std::int64_t gearId) const { return Cell(IndexOf(gearId)); }
    std::string JokerCell(int jokerId) const {
        return Cell(static_cast<int>(screen_->PlayerGears().size()) + jokerId);
    }
    static std::string Material(int index) {
        return std::string(kScreen) + "/SinglePlayGradeUpMaterialSlot_" + std::to_string(index);
    }
    // Clicks the cell's frame; a locked cell takes the click but ignores it.
    static bool Locked(const std::string& cell) { return Visible(cell + "/lockCover"); }
    static bool Selected(const std::string& cell) { return Visible(cell + "/selectCover"); }

    UISinglePlayGearGradeUpPopup* screen_ = nullptr;
};

// Each case: the owned gears and jokers, the gear picked, the entries clicked into the material
// places ("g<id>" a gear, "j<n>" a joker unit), and the merge it posts (none: refused).
struct MergeCase {
    const char* name;
    std::vector<std::pair<std::int64_t, int>> gears;  // (record id, grade row)
    std::vector<std::pair<CurrencyType, std::int64_t>> jokers;
    std::int64_t pick;
    std::vector<std::string> clicks;
    std::optional<RequestPackets::PlayerGearGradeUp> posted;
    const char* toast;
};

RequestPackets::PlayerGearGradeUp Merge(std::int64_t gear, std::vector<std::int64_t> materials, int jokers) {
    RequestPackets::PlayerGearGradeUp request;
    request.GearId = gear;
    request.MaterialGearIds = std::move(materials);
    request.MaterialJokerCurrencyCount = jokers;
    return request;
}

const MergeCase kMergeCases[] = {
    {"CommonTakesTwoOfItsOwnType",
     {{1, 101}, {2, 101}, {3, 101}, {4, 201}},
     {},
     1,
     {"g3", "g2"},
     Merge(1, {3, 2}, 0),
     nullptr},
    {"AnotherTypeIsLockedAndNotTaken",
     {{1, 101}, {2, 101}, {4, 201}},
     {},
     1,
     {"g4", "g2"},
     std::nullopt,
     "Fill every material slot first."},
    {"EliteOneTakesAJokerOfItsPart",
     {{1, 105}, {2, 704}},
     {{CurrencyType::JokerWPElite, 3}},
     1,
     {"j1"},
     Merge(1, {}, 1),
     nullptr},
    {"EliteOneTakesAnEliteZeroOfAnotherType",
     {{1, 105}, {2, 204}},
     {{CurrencyType::JokerWPElite, 1}},
     1,
     {"g2"},
     Merge(1, {2}, 0),
     nullptr},
    {"EpicTwoTakesAGearAndAJoker",
     {{1, 109}, {2, 207}},
     {{CurrencyType::JokerWPEpic, 2}},
     1,
     {"g2", "j0"},
     Merge(1, {2}, 1),
     nullptr},
    {"SameTypeGradeLocksEveryJoker",
     {{1, 106}, {2, 106}},
     {{CurrencyType::JokerWPElite, 2}},
     1,
     {"j0"},
     std::nullopt,
     "Fill every material slot first."},
    {"TheSameEntryTwiceIsTakenOutAgain",
     {{1, 101}, {2, 101}, {3, 101}},
     {},
     1,
     {"g2", "g2"},
     std::nullopt,
     "Fill every material slot first."},
    {"AnEmptyPlaceRefusesTheMerge",
     {{1, 101}, {2, 101}, {3, 101}},
     {},
     1,
     {"g2"},
     std::nullopt,
     "Fill every material slot first."},
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class MergeCases : public GradeUpScreen, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeCases, PostsTheMaterialsInPlaceOrderOrRefuses) {
    const MergeCase& c = GetParam();
    for (const auto& [id, row] : c.gears)
        Own(id, row);
    for (const auto& [type, amount] : c.jokers)
        Hold(type, amount);
    Open();
    ASSERT_TRUE(Visible(std::string(kScreen) + "/btnSort"));
    ASSERT_FALSE(Visible(std::string(kScreen) + "/btnGradeUp"));
    ASSERT_TRUE(Click(GearCell(c.pick)));
    ASSERT_TRUE(Visible(std::string(kScreen) + "/btnGradeUp"));
    for (const std::string& click : c.clicks) {
        const std::string cell =
            click[0] == 'g' ? GearCell(std::stoll(click.substr(1))) : JokerCell(std::stoi(click.substr(1)));
        ASSERT_TRUE(Click(cell)) << click;
    }
    ASSERT_TRUE(Click(std::string(kScreen) + "/btnGradeUp"));
    if (!c.posted) {
        EXPECT_EQ(PostQueued(), 0u);
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(Analytics().Count("GearGradeUp"), 0);
        return;
    }
    ASSERT_EQ(PostQueued(), 1u);
    const auto posted = Posted<RequestPackets::PlayerGearGradeUp>(0);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->GearId, c.posted->GearId);
    EXPECT_EQ(posted->MaterialGearIds, c.posted->MaterialGearIds);
    EXPECT_EQ(posted->MaterialJokerCurrencyCount, c.posted->MaterialJokerCurrencyCount);
    const auto* event = Analytics().Last("GearGradeUp");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("GearGradeId"), std::to_string(c.gears[0].second));
}

INSTANTIATE_TEST_SUITE_P(GradeUpScreen, MergeCases, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GradeUpScreen, PickingShowsBothGradesAndTheMaterialAskedFor) {
    Own(1, 101, 3);
    Own(2, 101);
    Open();
    ASSERT_TRUE(Click(GearCell(1)));
    const std::string s = kScreen;
    EXPECT_EQ(TextAt(s + "/textName"), LocalizeManager::Instance().GetText("GearType_Las_Name"));
    EXPECT_EQ(TextAt(s + "/textMaxLevel"), "10");
    EXPECT_EQ(TextAt(s + "/textMaxLevelNext"), "20");
    EXPECT_EQ(TextAt(s + "/textStatName"), "Atk");
    EXPECT_EQ(TextAt(s + "/textStat"), "7");       // 5 + 1 x 2
    EXPECT_EQ(TextAt(s + "/textStatNext"), "10");  // 8 + 1 x 2
    EXPECT_EQ(TextAt(s + "/textNeedMaterial"), "Common Las x 2");
    EXPECT_TRUE(Visible(s + "/curGearSlot"));
    EXPECT_EQ(TextAt(s + "/nextGearSlot/textLevel"), "Lv.3");
    EXPECT_TRUE(Selected(GearCell(1)));
    EXPECT_TRUE(Visible(Material(1)));
    EXPECT_FALSE(Visible(Material(2)));

    ASSERT_TRUE(Click(s + "/curGearSlot"));
    EXPECT_FALSE(Visible(s + "/curGearSlot"));
    EXPECT_FALSE(Visible(Material(0)));
    EXPECT_TRUE(Visible(s + "/btnSort"));
    EXPECT_EQ(TextAt(s + "/textName"), "");
}

TEST_F(GradeUpScreen, JokerUnitsAreCellsOfTheirOwnAndDoNothingBeforeAPick) {
    Own(1, 105);
    Hold(CurrencyType::JokerWPElite, 3);
    Hold(CurrencyType::Gold, 10);
    Open();
    ASSERT_EQ(screen_->ls->Count(), 4);
    for (int joker = 0; joker < 3; ++joker)
        EXPECT_EQ(TextAt(JokerCell(joker) + "/textLevel"), "x1");
    EXPECT_FALSE(Visible(JokerCell(0) + "/tier0"));
    ASSERT_TRUE(Click(JokerCell(1)));
    EXPECT_TRUE(Visible(std::string(kScreen) + "/btnSort"));
    EXPECT_FALSE(Visible(std::string(kScreen) + "/curGearSlot"));
}

TEST_F(GradeUpScreen, AHugeJokerBalanceGivesACappedCellCount) {
    Hold(CurrencyType::JokerWPElite, INT64_MAX);
    Hold(CurrencyType::JokerNeckElite, INT64_MAX);
    Own(1, 105);
    Open();
    EXPECT_EQ(screen_->ls->Count(), 1 + UISinglePlayGearGradeUpPopup::kMaxJokerCells);
}

TEST_F(GradeUpScreen, TheSortButtonStepsThroughThePartsAndFiltersTheList) {
    Own(1, 101);
    Own(2, 701);
    Hold(CurrencyType::JokerNeckElite, 2);
    Open();
    const std::string sort = std::string(kScreen) + "/btnSort";
    EXPECT_EQ(TextAt(sort + "/text"), "All");
    EXPECT_EQ(screen_->ls->Count(), 4);
    ASSERT_TRUE(Click(sort));
    EXPECT_EQ(TextAt(sort + "/text"), LocalizeManager::Instance().GetText("GearPartEnumWP"));
    EXPECT_EQ(screen_->ls->Count(), 1);
    ASSERT_TRUE(Click(sort));
    EXPECT_EQ(screen_->ls->Count(), 3);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Click(sort));
    EXPECT_EQ(TextAt(sort + "/text"), "All");
    EXPECT_EQ(screen_->ls->Count(), 4);
}

TEST_F(GradeUpScreen, ALegendOneGearIsLockedAndCannotBePicked) {
    Own(1, 112);
    Open();
    EXPECT_TRUE(Locked(GearCell(1)));
    ASSERT_TRUE(Click(GearCell(1)));
    EXPECT_FALSE(Visible(std::string(kScreen) + "/curGearSlot"));
}

TEST_F(GradeUpScreen, EmptyInventoryShowsTheNotice) {
    Open();
    EXPECT_TRUE(Visible(std::string(kScreen) + "/invenEmpty"));
    Own(1, 101);
    screen_->Refresh();
    EXPECT_FALSE(Visible(std::string(kScreen) + "/invenEmpty"));
}

// More entries than the list keeps cells for: scrolling rebinds the cells to other entries, and
// what is in a material place must follow the entries, not the cells. With the gear first, joker 4
// is list index 5: the sixth cell object at the top, the third once the list starts at index 3.
TEST_F(GradeUpScreen, ScrollingKeepsMaterialMarksOnTheirEntriesAndRefusesDuplicates) {
    Own(1, 105);
    Hold(CurrencyType::JokerWPElite, 40);
    Open();
    ASSERT_TRUE(Click(GearCell(1)));
    ASSERT_TRUE(Click(JokerCell(4)));
    EXPECT_TRUE(Selected(JokerCell(4)));
    screen_->ls->ScrollTo(3);
    EXPECT_TRUE(Selected(JokerCell(4)));
    // The cell object that showed joker 4 now shows index 8: unmarked.
    EXPECT_FALSE(Selected(Cell(8)));
    for (int index = 20; index < 32; ++index) {
        screen_->ls->ScrollTo(20);
        EXPECT_FALSE(Selected(Cell(index))) << index;
    }
    screen_->ls->ScrollTo(3);
    // A click on the marked entry takes it out; a second puts it in again, once.
    ASSERT_TRUE(Click(JokerCell(4)));
    EXPECT_FALSE(Selected(JokerCell(4)));
    EXPECT_FALSE(Visible(Material(0) + "/levelView"));
    ASSERT_TRUE(Click(JokerCell(4)));
    screen_->ls->ScrollTo(0);
    ASSERT_TRUE(Click(JokerCell(4)));
    EXPECT_FALSE(Selected(JokerCell(4)));
    ASSERT_TRUE(Click(JokerCell(4)));
    ASSERT_TRUE(Click(std::string(kScreen) + "/btnGradeUp"));
    ASSERT_EQ(PostQueued(), 1u);
    const auto posted = Posted<RequestPackets::PlayerGearGradeUp>(0);
    ASSERT_TRUE(posted);
    EXPECT_TRUE(posted->MaterialGearIds.empty());
    EXPECT_EQ(posted->MaterialJokerCurrencyCount, 1);
}

// A place filled from one cell object and emptied after the entry moved to another deselects the
// entry where it is now, and leaves the object that showed it before alone.
TEST_F(GradeUpScreen, EmptyingAPlaceAfterScrollingDeselectsTheEntryNowShowingIt) {
    Own(1, 105);
    Hold(CurrencyType::JokerWPElite, 40);
    Open();
    ASSERT_TRUE(Click(GearCell(1)));
    ASSERT_TRUE(Click(JokerCell(4)));
    screen_->ls->ScrollTo(3);
    ASSERT_TRUE(Selected(JokerCell(4)));
    ASSERT_TRUE(Click(Material(0)));
    EXPECT_FALSE(Selected(JokerCell(4)));
    EXPECT_TRUE(Visible(Material(0) + "/imageSlot"));
    ASSERT_TRUE(Click(JokerCell(5)));
    EXPECT_TRUE(Selected(JokerCell(5)));
    EXPECT_FALSE(Selected(JokerCell(4)));
    screen_->ls->ScrollTo(0);
    EXPECT_TRUE(Selected(JokerCell(5)));
    EXPECT_FALSE(Selected(JokerCell(4)));
}

// Merge-all looks at Common, Uncommon and Rare gears only and counts materials of the same part.
struct AllCase {
    const char* name;
    std::vector<std::pair<std::int64_t, int>> gears;
    bool posts;
};

const AllCase kAllCases[] = {
    {"TwoMoreOfTheSameTypeMerge", {{1, 101}, {2, 101}, {3, 101}}, true},
    {"OneMoreIsNotEnough", {{1, 101}, {2, 101}}, false},
    {"OtherTypesDoNotCount", {{1, 101}, {2, 201}, {3, 201}}, false},
    {"OtherPartsDoNotCount", {{1, 103}, {2, 703}, {3, 703}}, false},
    {"RareTakesPart", {{1, 303}, {2, 303}, {3, 303}}, true},
    {"EliteAndAboveAreIgnored", {{1, 104}, {2, 104}, {3, 204}}, false},
};

void PrintTo(const AllCase& c, std::ostream* os) {
    *os << c.name;
}

class AllCases : public GradeUpScreen, public ::testing::WithParamInterface<AllCase> {};

TEST_P(AllCases, PostsOnlyWhenAGearHasItsMaterials) {
    for (const auto& [id, row] : GetParam().gears)
        Own(id, row);
    Open();
    ASSERT_TRUE(Click(std::string(kScreen) + "/btnAllGradeUp"));
    if (GetParam().posts) {
        ASSERT_EQ(PostQueued(), 1u);
        EXPECT_TRUE(Posted<RequestPackets::PlayerGearGradeUpAvailable>(0));
        EXPECT_EQ(Analytics().Count("GearGradeUpAll"), 1);
    } else {
        EXPECT_EQ(PostQueued(), 0u);
        EXPECT_EQ(ToastText(), "No gear can be merged right now.");
    }
}

INSTANTIATE_TEST_SUITE_P(GradeUpScreen, AllCases, ::testing::ValuesIn(kAllCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tqv::test
