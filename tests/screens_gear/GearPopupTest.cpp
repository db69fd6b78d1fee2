// The gear detail popup and the gear info popup over the shipped tables and their real templates:
// what a gear shows at its level and grade, the effect rows each grade unlocks, the level-down
// button, the costs with their shortfall alerts and toast, and the requests each button posts.
#include "GearScreenFixture.h"
#include "base/InvariantFormat.h"
#include "packets/RequestPackets/PlayerGearEquip.h"
#include "packets/RequestPackets/PlayerGearLevelUp.h"
#include "packets/RequestPackets/PlayerGearLevelUpPossible.h"
#include "packets/RequestPackets/PlayerGearUnequip.h"
#include "platform/Animator.h"
#include "screens/gear/UIGearInfoPopup.h"
#include "screens/gear/UISinglePlayGearPopup.h"
#include "screens/slots/SinglePlayGearEffSlot.h"

namespace tqv::test {
namespace {

// Root of the UiDriver paths for the detail popup; the info popup's paths are written out in its
// own test.
constexpr const char* kPopup = "UISinglePlayGearPopup";

class GearPopup : public GearScreenFixture {
protected:
    // Opens the popup on gear 1 as the gear page does.
    UISinglePlayGearPopup* Show(int gradeId, int level) {
        // The gear has to be owned before Build, which gets it by dereferencing the lookup of id
        // 1. A later call with another grade or level replaces gear 1, so one test can step
        // through many states of the same gear.
        Own(1, gradeId, level);
        auto* popup = UIManager::Instance().OpenUI<UISinglePlayGearPopup>();
        EXPECT_NE(popup, nullptr);
        popup->Build(*Player().Gear()->GetById(1));
        return popup;
    }
    static std::string At(const std::string& child) { return std::string(kPopup) + "/" + child; }
    // Which of the five effect rows show as active ("+") or inactive ("-").
    static std::string Rows() {
        // One character per row, read from which cover is visible. A row that is missing or shows
        // neither cover gives "?", which no expected string contains, so it always fails the
        // comparison.
        std::string rows;
        for (int i = 0; i < 5; ++i) {
            const std::string row = At("gearEffSlotContainer/SinglePlayGearEffSlot_" + std::to_string(i));
            rows += Visible(row + "/enableCover") ? "+" : Visible(row + "/disableCover") ? "-" : "?";
        }
        return rows;
    }
    // A level-3 Rare weapon with the purse to raise it.
    UISinglePlayGearPopup* ShowPaid() {
        Hold(CurrencyType::Gold, 5000);
        Hold(CurrencyType::Diamond, 70);
        Hold(CurrencyType::ScrollWP, 9);
        return Show(GradeId(kLas, GearGradeType::Rare), 3);
    }
    // Shared by both level-up buttons; once is "0" for a single level and "1" for as far as the
    // purse goes. Each caller checks its own request first.
    static void ExpectPaidLevelUp(const UISinglePlayGearPopup& popup, const std::string& once) {
        EXPECT_EQ(ToastText(), "");
        EXPECT_EQ(popup.animGearLevelup->TriggerHistory(), std::vector<std::string>{"GearLevelUp"});
        // Last() is dereferenced on the next line, so an event must exist. A failed ASSERT leaves
        // this helper only, not the test that called it.
        ASSERT_EQ(Analytics().Count("GearLevel"), 1);
        const auto& event = *Analytics().Last("GearLevel");
        EXPECT_EQ(event.Value("GearGradeId"), std::to_string(GradeId(kLas, GearGradeType::Rare)));
        EXPECT_EQ(event.Value("GearTypeId"), "1");
        // Level and purse are logged as they stood at the click: no reply has been answered, so
        // the gear is still at 3 and the 5000 gold untouched.
        EXPECT_EQ(event.Value("GearLevel"), "3");
        EXPECT_EQ(event.Value("GearLevelDown"), "0");
        EXPECT_EQ(event.Value("GearLevelupOnce"), once);
        EXPECT_EQ(event.Value("PlayerGold"), "5000");
        EXPECT_EQ(event.Value("PlayerDia"), "70");
    }
    // Counts over the animator's whole history, so a caller that clicks more than once has to
    // compare with the count from before the click.
    static int Alerts(const platform::Animator* animator) {
        int alerts = 0;
        for (const std::string& trigger : animator->TriggerHistory())
            alerts += trigger == "TextAlert";
        return alerts;
    }
};

TEST_F(GearPopup, AnOwnedGearShowsItsNameGradeLevelPipsAndStat) {
    const GearGradeData& grade = Grade(GradeId(kLas, GearGradeType::Elite2));
    Show(grade.Id, 5);
    EXPECT_EQ(TextAt(At("textName")), Text("GearType_Las_Name"));
    EXPECT_EQ(TextAt(At("textGrade")), Text("GearGrade_Elite2_Name"));
    EXPECT_EQ(TextAt(At("textSlotLevel")), "5/" + std::to_string(grade.MaxLevel));
    EXPECT_EQ(TextAt(At("textStatType")), "Atk");
    // The base value belongs to level 1 and each further level adds one step, so level 5 shows the
    // base plus four steps.
    EXPECT_EQ(TextAt(At("textStat")), base::FormatGrouped(grade.BaseStatValue + 4 * grade.StatAdd));
    // Elite2 lights two pips and leaves the third dark.
    EXPECT_TRUE(Visible(At("tiers_0")));
    EXPECT_TRUE(Visible(At("tiers_1")));
    EXPECT_FALSE(Visible(At("tiers_2")));
    auto* frame = platform::UiDriver::Find(At("imageSlotGrade"))->GetComponent<platform::Image>();
    EXPECT_EQ(frame->spriteName, "SinglePlayGradeElite");
}

TEST_F(GearPopup, EachGradeActivatesItsEffectRows) {
    struct Case {
        GearGradeType grade;
        const char* rows;
    };
    // The rows follow the grade and not the steps within it: Elite0 and Elite2 both show "+++--",
    // Epic0 and Epic3 both "++++-". Each higher grade turns on one more row, from none at Common
    // to all five at Legend0.
    const Case cases[] = {
        {GearGradeType::Common, "-----"},  {GearGradeType::Uncommon, "+----"},
        {GearGradeType::Rare, "++---"},    {GearGradeType::Elite0, "+++--"},
        {GearGradeType::Elite2, "+++--"},  {GearGradeType::Epic0, "++++-"},
        {GearGradeType::Epic3, "++++-"},   {GearGradeType::Legend0, "+++++"},
        {GearGradeType::Legend1, "+++++"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.grade));
        Show(GradeId(kLas, c.grade), 1);
        EXPECT_EQ(Rows(), c.rows);
    }
    // The rows are made once and reused.
    EXPECT_EQ(platform::UiDriver::Find(At("gearEffSlotContainer"))->transform().Children().size(), 5u);
    // The fifth row carries the Legend icon, in line with the cases above, where it first becomes
    // active at Legend0.
    EXPECT_TRUE(Visible(At("gearEffSlotContainer/SinglePlayGearEffSlot_4/gradeParent/Icon_Legend")));
    EXPECT_FALSE(Visible(At("gearEffSlotContainer/SinglePlayGearEffSlot_4/gradeParent/Icon_Epic")));
}

TEST_F(GearPopup, TheLevelDownButtonNeedsALevelAboveOneOrAGradeToGoDownTo) {
    struct Case {
        GearGradeType grade;
        int level;
        bool shown;
    };
    // Level 1 alone doesn't hide the button: Elite1 can still drop to Elite0. Elite0 and Common
    // have no such step, so there the button needs a level above 1, as in the last case.
    const Case cases[] = {
        {GearGradeType::Elite0, 1, false},
        {GearGradeType::Elite1, 1, true},
        {GearGradeType::Common, 1, false},
        {GearGradeType::Common, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.grade) << " level " << c.level);
        Show(GradeId(kLas, c.grade), c.level);
        EXPECT_EQ(Visible(At("btnLevelDown")), c.shown);
    }
}

TEST_F(GearPopup, ShortGoldOrScrollsAlertAndToastAndSendNothing) {
    // Level 1 costs 100 gold and 1 scroll of the part.
    struct Case {
        std::int64_t gold;
        std::int64_t scrolls;
        const char* goldText;
        const char* scrollText;
        int goldAlerts;
        int scrollAlerts;
    };
    // The texts read held/needed, and the held amount turns red only when it falls short: 99 of
    // 100 is red, 1 of 1 is not. Larger amounts are grouped, so 1500 reads 1,500. The last case
    // lacks both and must raise both alerts with a single click.
    const Case cases[] = {
        {99, 1, "<color=#ff0000>99</color>/100", "1/1", 1, 0},
        {1500, 0, "1,500/100", "<color=#ff0000>0</color>/1", 0, 1},
        {0, 0, "<color=#ff0000>0</color>/100", "<color=#ff0000>0</color>/1", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.scrolls << " scrolls");
        // Empties the purse first, so that each case holds only its own amounts.
        Player().Currency()->Refresh(std::vector<PlayerCurrencyDataRecord>{});
        Hold(CurrencyType::Gold, c.gold);
        Hold(CurrencyType::ScrollWP, c.scrolls);
        UISinglePlayGearPopup* popup = Show(GradeId(kLas, GearGradeType::Rare), 1);
        EXPECT_EQ(TextAt(At("currencyField/textLevelupGold")), c.goldText);
        EXPECT_EQ(TextAt(At("currencyField/textLevelupScroll")), c.scrollText);
        // The histories run on from case to case, so the alerts are compared as differences around
        // the click.
        const int goldBefore = Alerts(popup->animTextGold);
        const int scrollBefore = Alerts(popup->animTextScroll);
        ASSERT_TRUE(platform::UiDriver::Click(At("btnLevelup")));
        EXPECT_EQ(Alerts(popup->animTextGold) - goldBefore, c.goldAlerts);
        EXPECT_EQ(Alerts(popup->animTextScroll) - scrollBefore, c.scrollAlerts);
        EXPECT_EQ(ToastText(), Text("WarningGearLevelup"));
    }
    // The purse is still that of the last case, with no gold and no scrolls, so this button has to
    // refuse as well.
    ASSERT_TRUE(platform::UiDriver::Click(At("btnLevelupOnce")));
    // Covers all the clicks of the test at once: three on the single level-up and one on this
    // button, with no request and no logged event from any of them.
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_EQ(Analytics().Count("GearLevel"), 0);
}

TEST_F(GearPopup, APaidLevelUpSendsItsRequestAndLogsTheGearAndPurse) {
    UISinglePlayGearPopup* popup = ShowPaid();
    ASSERT_TRUE(platform::UiDriver::Click(At("btnLevelup")));
    ASSERT_EQ(PostQueued(), 1u);
    ASSERT_TRUE(Posted<RequestPackets::PlayerGearLevelUp>(0));
    EXPECT_EQ(Posted<RequestPackets::PlayerGearLevelUp>(0)->GearId, 1);
    ExpectPaidLevelUp(*popup, "0");
}

TEST_F(GearPopup, APaidLevelUpAsFarAsItGoesSendsItsRequestAndLogsTheGearAndPurse) {
    UISinglePlayGearPopup* popup = ShowPaid();
    ASSERT_TRUE(platform::UiDriver::Click(At("btnLevelupOnce")));
    ASSERT_EQ(PostQueued(), 1u);
    // The same purse and gear as for a single level, but a different request type; the server is
    // told the gear and not a number of levels.
    ASSERT_TRUE(Posted<RequestPackets::PlayerGearLevelUpPossible>(0));
    EXPECT_EQ(Posted<RequestPackets::PlayerGearLevelUpPossible>(0)->GearId, 1);
    ExpectPaidLevelUp(*popup, "1");
}

TEST_F(GearPopup, AGearNotWornOffersEquipAndSendsIt) {
    Show(GradeId(kLas, GearGradeType::Common), 1);
    EXPECT_TRUE(Visible(At("btnEquip")));
    EXPECT_FALSE(Visible(At("btnUnequip")));
    ASSERT_TRUE(platform::UiDriver::Click(At("btnEquip")));
    ASSERT_EQ(PostQueued(), 1u);
    ASSERT_TRUE(Posted<RequestPackets::PlayerGearEquip>(0));
    EXPECT_EQ(Posted<RequestPackets::PlayerGearEquip>(0)->GearId, 1);
}

TEST_F(GearPopup, AWornGearOffersUnequipAndSendsIt) {
    // Worn before Show adds the gear to the account; both are in place by the time Build decides
    // which button to offer.
    Wear({{GearPartType::WP, 1}});
    Show(GradeId(kLas, GearGradeType::Common), 1);
    EXPECT_FALSE(Visible(At("btnEquip")));
    ASSERT_TRUE(platform::UiDriver::Click(At("btnUnequip")));
    ASSERT_EQ(PostQueued(), 1u);
    ASSERT_TRUE(Posted<RequestPackets::PlayerGearUnequip>(0));
    EXPECT_EQ(Posted<RequestPackets::PlayerGearUnequip>(0)->GearId, 1);
}

TEST_F(GearPopup, AtTheMaximumLevelNoLevelUpOrCostShows) {
    const GearGradeData& grade = Grade(GradeId(kLas, GearGradeType::Common));
    Show(grade.Id, grade.MaxLevel);
    EXPECT_FALSE(Visible(At("currencyField")));
    EXPECT_FALSE(Visible(At("btnLevelup")));
    EXPECT_FALSE(Visible(At("btnLevelupOnce")));
    EXPECT_TRUE(Visible(At("textLevelMax")));
    // One level below the maximum on the same popup: what the full level hid has to come back, not
    // just stay hidden or shown from the last build.
    Show(grade.Id, grade.MaxLevel - 1);
    EXPECT_TRUE(Visible(At("btnLevelup")));
    EXPECT_FALSE(Visible(At("textLevelMax")));
}

TEST_F(GearPopup, ARefreshRedrawsTheGearsCurrentLevel) {
    UISinglePlayGearPopup* popup = Show(GradeId(kLas, GearGradeType::Common), 2);
    // The account now holds level 3 while the popup was built with level 2, so Refresh has to read
    // the gear anew rather than redraw what Build was given.
    Own(1, GradeId(kLas, GearGradeType::Common), 3);
    popup->Refresh();
    EXPECT_EQ(TextAt(At("textSlotLevel")).substr(0, 2), "3/");
}

TEST_F(GearPopup, TheInfoPopupShowsATableGearAtLevelOneAndBuysThroughItsCallback) {
    const GearGradeData& grade = Grade(GradeId(kNeck1, GearGradeType::Epic0));
    // GetUI returns the popup without showing it, so it can be built first and opened afterwards,
    // the reverse of Show above.
    auto* popup = UIManager::Instance().GetUI<UIGearInfoPopup>();
    ASSERT_NE(popup, nullptr);
    // Takes rows of the tables, so no gear has to be owned. With no level of its own the gear
    // stands at 1, and its stat is the bare base value with no step added.
    popup->Build(grade, Type(kNeck1));
    popup->Open();
    EXPECT_EQ(TextAt("UIGearInfoPopup/textSlotLevel"), "1/" + std::to_string(grade.MaxLevel));
    EXPECT_EQ(TextAt("UIGearInfoPopup/textStat"), base::FormatGrouped(grade.BaseStatValue));
    EXPECT_FALSE(Visible("UIGearInfoPopup/btnBuy"));

    int bought = 0;
    // The callback holds a reference to the local counter, so the click has to come before the
    // test ends.
    popup->SetBuy("Currency_Diamond", 300, [&bought] { ++bought; });
    EXPECT_EQ(TextAt("UIGearInfoPopup/btnBuy/textPrice"), "x300");
    ASSERT_TRUE(platform::UiDriver::Click("UIGearInfoPopup/btnBuy"));
    EXPECT_EQ(bought, 1);
    // Buying runs the callback once and also closes the popup.
    EXPECT_FALSE(Visible("UIGearInfoPopup"));

    // A new build forgets the buy.
    popup->Build(grade, Type(kNeck1));
    popup->Open();
    EXPECT_FALSE(Visible("UIGearInfoPopup/btnBuy"));
}

}  // namespace
}  // namespace tqv::test
