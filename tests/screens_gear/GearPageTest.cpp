// The gear page over the shipped tables and its real template: the worn slots, the inventory tabs
// and its sorting, the merge red dot, and what the page opens.
#include "GearScreenFixture.h"
#include "account/ScreenLinks.h"
#include "account/links/IBuddyPopup.h"
#include "account/links/ISinglePlayGearGradeUpPopup.h"
#include "account/links/ISkinPopup.h"
#include "account/links/IStatPopup.h"
#include "base/InvariantFormat.h"
#include "battle/StatManager.h"
#include "platform/Animator.h"
#include "screens/gear/UISinglePlayGearPage.h"
#include "screens/gear/UISinglePlayGearPopup.h"
#include "support/RecordingPageBar.h"

namespace tqv::test {
namespace {

// Root of the UiDriver paths in this suite; At() and Row() build on it.
constexpr const char* kPage = "UISinglePlayGearPage";

class GearPage : public GearScreenFixture {
protected:
    // Checks with EXPECT because gtest's ASSERT macros return without a value and can't be used in
    // a function that returns one. A null page is reported here but still handed to the caller.
    UISinglePlayGearPage* Open() {
        auto* page = UIManager::Instance().OpenUI<UISinglePlayGearPage>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    static std::string At(const std::string& child) { return std::string(kPage) + "/" + child; }
    // Binds the interface to the stand-in, noting each opening under the name.
    template <class Interface>
    static void Fake(Interface& screen, const std::string& name, std::vector<std::string>& calls) {
        // The binding keeps references to the screen and to the call list, so both must outlive
        // it; the name is copied into the lambda. Looking a screen up through get leaves no note,
        // only open does, so a test can tell a lookup from an opening.
        ScreenLinks::Binding<Interface> binding;
        binding.get = [&screen] { return &screen; };
        binding.isExist = [] { return true; };
        binding.open = [&screen, &calls, name] {
            calls.push_back(name);
            return &screen;
        };
        ScreenLinks::Bind<Interface>(std::move(binding));
    }
    static std::string Row(int index) {
        return At("gearScrollRect/SinglePlayGearSlot_" + std::to_string(index));
    }
    // "<frame> Lv.<level>" of each listed gear, from the top.
    static std::vector<std::string> Listed(int count) {
        // Reads rows until the first one that is missing or inactive, so the count is only an
        // upper limit. Asking for 8 where five rows are expected also catches surplus rows.
        std::vector<std::string> rows;
        for (int i = 0; i < count; ++i) {
            platform::GameObject* row = platform::UiDriver::Find(Row(i));
            if (!row || !row->ActiveInHierarchy())
                break;
            const std::string part =
                platform::UiDriver::Find(Row(i) + "/imagePart")->GetComponent<platform::Image>()->spriteName;
            const std::string frame =
                platform::UiDriver::Find(Row(i) + "/imageGrade")->GetComponent<platform::Image>()->spriteName;
            // Each entry is part, frame and level with the sprite prefixes cut off:
            // "SinglePlayPartWP", "SinglePlayGradeRare" and "Lv.5" give "WP Rare Lv.5". The frame
            // name carries no step, so an Epic0 gear reads "Epic". substr throws if a sprite name
            // is shorter than its prefix.
            rows.push_back(part.substr(std::string("SinglePlayPart").size()) + " " +
                           frame.substr(std::string("SinglePlayGrade").size()) + " " +
                           TextAt(Row(i) + "/textLevel"));
        }
        return rows;
    }
};

// The five gears are picked so that ties have to be broken. Gears 1 and 5 share Rare and level 3,
// and the weapon comes before the necklace although its id is higher, so the part decides and not
// the order of owning. Among the weapons sorted by part, Rare level 3 stands above Common level 9:
// grade counts before level there.
TEST_F(GearPage, TheSpareGearIsSortedByGradeLevelOrPart) {
    Own(1, GradeId(kNeck1, GearGradeType::Rare), 3);
    Own(2, GradeId(kLas, GearGradeType::Common), 9);
    Own(3, GradeId(kLas, GearGradeType::Rare), 5);
    Own(4, GradeId(kCosTop1, GearGradeType::Epic0), 1);
    Own(5, GradeId(kLas, GearGradeType::Rare), 3);
    struct Case {
        const char* label;
        std::vector<std::string> rows;
    };
    // The fourth case repeats the first: three taps lead through level and part and back to grade.
    const Case cases[] = {
        {"GearPageSortGrade",
         {"CosTop Epic Lv.1", "WP Rare Lv.5", "WP Rare Lv.3", "Neck Rare Lv.3", "WP Common Lv.9"}},
        {"GearPageSortLevel",
         {"WP Common Lv.9", "WP Rare Lv.5", "WP Rare Lv.3", "Neck Rare Lv.3", "CosTop Epic Lv.1"}},
        {"GearPageSortPart",
         {"WP Rare Lv.5", "WP Rare Lv.3", "WP Common Lv.9", "Neck Rare Lv.3", "CosTop Epic Lv.1"}},
        {"GearPageSortGrade",
         {"CosTop Epic Lv.1", "WP Rare Lv.5", "WP Rare Lv.3", "Neck Rare Lv.3", "WP Common Lv.9"}},
    };
    Open();
    // Label and rows are checked before the tap, so the first round tests the order the page opens
    // with, and each later round tests the result of the tap before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TextAt(At("btnSort/text")), Text(c.label));
        EXPECT_EQ(Listed(8), c.rows);
        ASSERT_TRUE(platform::UiDriver::Click(At("btnSort")));
    }
}

TEST_F(GearPage, TheMergeRedDotCountsWornGearAndJokers) {
    struct Gear {
        std::int64_t id;
        int type;
        GearGradeType grade;
    };
    // Each case is a full account state. Three commons of one type raise the dot, while two, or
    // three spread over two types, do not. An elite needs a partner: one WP joker will do, an
    // elite of another part will not. At Legend1 even two alike and five elite jokers leave the
    // dot off.
    struct Case {
        const char* name;
        std::vector<Gear> gears;
        // Puts gear 1 on the weapon part. With three commons that leaves two spare, so the dot can
        // only show if the worn one is counted too.
        bool wearFirst;
        std::int64_t jokers;  // JokerWPElite
        bool shown;
    };
    const Case cases[] = {
        {"no gear", {}, false, 0, false},
        {"three of a common type",
         {{1, kLas, GearGradeType::Common},
          {2, kLas, GearGradeType::Common},
          {3, kLas, GearGradeType::Common}},
         false,
         0,
         true},
        {"two of a common type",
         {{1, kLas, GearGradeType::Common}, {2, kLas, GearGradeType::Common}},
         false,
         0,
         false},
        {"three commons of two types",
         {{1, kLas, GearGradeType::Common}, {2, kLas, GearGradeType::Common}, {3, 2, GearGradeType::Common}},
         false,
         0,
         false},
        {"the worn one counts",
         {{1, kLas, GearGradeType::Common},
          {2, kLas, GearGradeType::Common},
          {3, kLas, GearGradeType::Common}},
         true,
         0,
         true},
        {"an elite alone", {{1, kLas, GearGradeType::Elite0}}, false, 0, false},
        {"an elite and a joker", {{1, kLas, GearGradeType::Elite0}}, false, 1, true},
        {"an elite and another part's elite",
         {{1, kLas, GearGradeType::Elite0}, {2, kNeck1, GearGradeType::Elite0}},
         false,
         0,
         false},
        {"the last grade",
         {{1, kLas, GearGradeType::Legend1}, {2, kLas, GearGradeType::Legend1}},
         false,
         5,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gear and purse are emptied between cases, since ids repeat. Without this, the third
        // common of the second case would still be owned in the third case, which expects two
        // commons to show no dot.
        Player().Gear()->Refresh(std::vector<PlayerGearDataRecord>{});
        Player().Currency()->Refresh(std::vector<PlayerCurrencyDataRecord>{});
        for (const Gear& gear : c.gears)
            Own(gear.id, GradeId(gear.type, gear.grade), 1);
        // Called in each round, with an empty list too, so that a weapon worn in one case doesn't
        // stay on in the next. Both branches spell out the vector type because a braced list can't
        // be an operand of the conditional operator.
        Wear(c.wearFirst ? std::vector<std::pair<GearPartType, std::int64_t>>{{GearPartType::WP, 1}}
                         : std::vector<std::pair<GearPartType, std::int64_t>>{});
        Hold(CurrencyType::JokerWPElite, c.jokers);
        Open()->Refresh();
        EXPECT_EQ(Visible(At("btnGradeUp/goRedDotMerge")), c.shown);
        // Closed so that the next case opens the page anew with its own account state.
        UIManager::Instance().CloseUI<UISinglePlayGearPage>();
    }
}

// The purse covers one level of the weapon and not of the necklace: 100 gold would do, but the
// only scroll is a ScrollWP. That is why slots_0 shows the level-up cover and slots_1 doesn't.
TEST_F(GearPage, WornGearSitsOnItsPartsAnchorAndMarksAnAffordableLevel) {
    Own(1, GradeId(kLas, GearGradeType::Rare), 1);
    Own(2, GradeId(kNeck1, GearGradeType::Common), 1);
    Own(3, GradeId(kLas, GearGradeType::Common), 1);
    Wear({{GearPartType::WP, 1}, {GearPartType::Neck, 2}});
    Hold(CurrencyType::Gold, 100);
    Hold(CurrencyType::ScrollWP, 1);
    Open();
    EXPECT_TRUE(Visible(At("slots_0/SinglePlayEquipGearSlot")));
    EXPECT_TRUE(Visible(At("slots_0/SinglePlayEquipGearSlot/canLevelupCover")));
    EXPECT_TRUE(Visible(At("slots_1/SinglePlayEquipGearSlot")));
    EXPECT_FALSE(Visible(At("slots_1/SinglePlayEquipGearSlot/canLevelupCover")));
    // Nothing is worn on the third part, so its anchor shows no slot.
    EXPECT_FALSE(Visible(At("slots_2/SinglePlayEquipGearSlot")));
    // Only the spare gear is listed, and it is not better than the worn weapon.
    EXPECT_EQ(Listed(8), std::vector<std::string>{"WP Common Lv.1"});
    // The spare is Common and the worn weapon Rare, so the row carries no recommendation.
    EXPECT_FALSE(Visible(Row(0) + "/recommendCover"));
}

// The weapon belongs to anchor 0 and the CosTop to anchor 3. Once the list is cut to two anchors,
// the second gear is still worn but has nowhere to go.
TEST_F(GearPage, AnchorsFewerThanThePartsWornAreSkipped) {
    Own(1, GradeId(kLas, GearGradeType::Rare), 1);
    Own(2, GradeId(kCosTop1, GearGradeType::Common), 1);
    Wear({{GearPartType::WP, 1}, {GearPartType::CosTop, 2}});
    UISinglePlayGearPage* page = UIManager::Instance().GetUI<UISinglePlayGearPage>();
    // The first open and close run with all anchors in place, so the second open meets a shorter
    // list than the page was used with before.
    page->Open();
    page->Close();
    page->slots.resize(2);
    page->Open();
    EXPECT_TRUE(Visible(At("slots_0/SinglePlayEquipGearSlot")));
    // Also covers anything the first open placed on this anchor: it must not show again.
    EXPECT_FALSE(Visible(At("slots_3/SinglePlayEquipGearSlot")));
    // A refresh of the open page has to cope with the short list as well, not just opening it.
    page->Refresh();
    EXPECT_TRUE(Visible(At("slots_0/SinglePlayEquipGearSlot")));
}

// Of the four currencies two are listed: gold isn't shown on this tab and the ScrollWP balance is
// zero. That leaves the 4 neck scrolls in slot 0, the 2 ring jokers in slot 1, and slot 2 unseen.
TEST_F(GearPage, TheTabsShowTheirOwnListAndTheEmptyNotice) {
    Hold(CurrencyType::Gold, 500);
    Hold(CurrencyType::ScrollNeck, 4);
    Hold(CurrencyType::ScrollWP, 0);
    Hold(CurrencyType::JokerRingEpic, 2);
    Open();
    // No gear is owned, so the gear tab the page opens on shows the notice.
    EXPECT_TRUE(Visible(At("InvenEmpty")));
    EXPECT_TRUE(Visible(At("btnSort")));
    EXPECT_TRUE(Visible(At("TabGearSelected")));

    ASSERT_TRUE(platform::UiDriver::Click(At("btnCrnTab")));
    EXPECT_FALSE(Visible(At("InvenEmpty")));
    EXPECT_FALSE(Visible(At("btnSort")));
    EXPECT_FALSE(Visible(At("gearScrollRect")));
    EXPECT_TRUE(Visible(At("TabCrnSelected")));
    EXPECT_FALSE(Visible(At("TabGearSelected")));
    EXPECT_EQ(TextAt(At("crnScrollRect/SinglePlayCurrencySlot_0/textCount")), "x4");
    EXPECT_EQ(TextAt(At("crnScrollRect/SinglePlayCurrencySlot_1/textCount")), "x2");
    EXPECT_FALSE(Visible(At("crnScrollRect/SinglePlayCurrencySlot_2")));

    // A tap on the tab shown rebuilds nothing: the new balance shows only after another tab.
    Hold(CurrencyType::ScrollNeck, 9);
    ASSERT_TRUE(platform::UiDriver::Click(At("btnCrnTab")));
    EXPECT_EQ(TextAt(At("crnScrollRect/SinglePlayCurrencySlot_0/textCount")), "x4");
    ASSERT_TRUE(platform::UiDriver::Click(At("btnGearTab")));
    ASSERT_TRUE(platform::UiDriver::Click(At("btnCrnTab")));
    EXPECT_EQ(TextAt(At("crnScrollRect/SinglePlayCurrencySlot_0/textCount")), "x9");
}

TEST_F(GearPage, AGearTapOpensItsDetailPopup) {
    Own(1, GradeId(kNeck1, GearGradeType::Uncommon), 4);
    Open();
    ASSERT_TRUE(platform::UiDriver::Click(Row(0)));
    EXPECT_TRUE(Visible("UISinglePlayGearPopup"));
    EXPECT_EQ(TextAt("UISinglePlayGearPopup/textName"), Text("GearType_Neck1_Name"));
    // Only the level is compared; the maximum after the slash comes from the table. Two characters
    // are enough as long as the level has one digit.
    EXPECT_EQ(TextAt("UISinglePlayGearPopup/textSlotLevel").substr(0, 2), "4/");
}

TEST_F(GearPage, ChangedStatsCountToTheirNewValuesOverASecond) {
    Own(1, GradeId(kCosTop1, GearGradeType::Epic0), 1);
    Own(2, GradeId(kLas, GearGradeType::Epic0), 1);
    Wear({{GearPartType::CosTop, 1}});
    // The expected texts are read from StatManager, so its figures are brought up to date after
    // each change of the worn gear and before they are read.
    StatManager::Instance().RefreshStat();
    // The cast drops any fraction before the digits are grouped.
    const std::string atkBefore =
        base::FormatGrouped(static_cast<std::int64_t>(StatManager::Instance().Damage()));
    const std::string hpBefore =
        base::FormatGrouped(static_cast<std::int64_t>(StatManager::Instance().Health()));
    UISinglePlayGearPage* page = Open();
    EXPECT_EQ(TextAt(At("txtAtk")), atkBefore);
    EXPECT_EQ(TextAt(At("txtHp")), hpBefore);

    // Attack up and health down at once: both count.
    Wear({{GearPartType::WP, 2}});
    StatManager::Instance().RefreshStat();
    const std::string atkAfter =
        base::FormatGrouped(static_cast<std::int64_t>(StatManager::Instance().Damage()));
    const std::string hpAfter =
        base::FormatGrouped(static_cast<std::int64_t>(StatManager::Instance().Health()));
    // Guards the checks below: if a figure had not moved, the old and new texts would be equal and
    // the halfway comparison would mean nothing.
    ASSERT_NE(atkAfter, atkBefore);
    ASSERT_NE(hpAfter, hpBefore);
    page->Refresh();
    // The refresh starts the count without moving the text; the figures change with the frames
    // that follow.
    EXPECT_EQ(TextAt(At("txtAtk")), atkBefore);
    EXPECT_TRUE(page->animAtk->GetBool("StatChange"));
    // Half of the second has passed, so neither figure may have reached its new value.
    Frame(0.5f);
    EXPECT_NE(TextAt(At("txtAtk")), atkAfter);
    EXPECT_NE(TextAt(At("txtHp")), hpAfter);
    // Four frames of 0.2 s bring the total to 0.5 + 0.8 = 1.3 s, past the end of the count.
    for (int i = 0; i < 4; ++i)
        Frame(0.2f);
    EXPECT_EQ(TextAt(At("txtAtk")), atkAfter);
    EXPECT_EQ(TextAt(At("txtHp")), hpAfter);
    // The flag must drop when the count ends, for the rising and the falling stat alike.
    EXPECT_FALSE(page->animAtk->GetBool("StatChange"));
    EXPECT_FALSE(page->animHp->GetBool("StatChange"));
}

TEST_F(GearPage, BuddyPlacesShowTheirLocksAndStayEmptyWithoutTheBuddySlotTemplate) {
    PlayerEvoloveDataRecord evolve;
    evolve.Id = 1;
    evolve.DataId = 2;  // the evolve step that opens the first buddy place
    Player().Evolve()->AddOrUpdate(evolve);
    PlayerBuddyDataRecord buddy;
    buddy.Id = 31;
    buddy.DataId = 1;
    buddy.Level = 1;
    Player().Buddy()->AddOrUpdate(buddy);
    PlayerGearEquipDataRecord equip;
    equip.EquipBuddyIds = {31};
    Player().Gear()->UpdateGearEquip(equip);

    UISinglePlayGearPage* page = Open();
    EXPECT_FALSE(Visible(At("buddySlotUnlocks_0")));
    EXPECT_TRUE(Visible(At("buddySlotUnlocks_1")));
    EXPECT_TRUE(Visible(At("buddySlotUnlocks_2")));
    // The label counts from one, so the place at index 2 reads 3.
    EXPECT_EQ(TextAt(At("buddySlotUnlocks_2/buddySlotUnlockLvTexts")), "Buddy Slot 3");
    // The buddy is worn and its place is open, so the bare anchor is due to the template and not
    // to a lock.
    EXPECT_TRUE(platform::UiDriver::Find(At("buddySlots_0"))->transform().Children().empty());
    // 31 is worn but has no slot to play on and 99 isn't worn at all; neither may break the call.
    page->PlayAnimBuddySlot({31, 99});
    ASSERT_TRUE(platform::UiDriver::Click(At("btnBuddyTab")));
    EXPECT_TRUE(Visible(At("TabBuddySelected")));
    EXPECT_FALSE(Visible(At("InvenEmpty")));
}

TEST_F(GearPage, TheScreensItLeadsToOpenThroughTheirLinks) {
    std::vector<std::string> calls;
    struct Stat : IStatPopup {
    } stat;
    struct Skin : ISkinPopup {
    } skin;
    struct Merge : ISinglePlayGearGradeUpPopup {
        void CompleteGradeUp() override {}
    } merge;
    struct Buddy : IBuddyPopup {
        explicit Buddy(std::vector<std::string>& calls) : calls(calls) {}
        void Refresh() override {}
        void Build(const BuddyData& buddy) override {
            calls.push_back("Buddy.Build " + std::to_string(buddy.Id));
        }
        // A reference to the test's own list, which puts the Build note in sequence with the
        // openings Fake records.
        std::vector<std::string>& calls;
    } buddy{calls};
    RecordingPageBar bar;
    struct Unbind {
        ~Unbind() { ScreenLinks::Reset(); }
    } unbind;
    Fake<IStatPopup>(stat, "Stat", calls);
    Fake<ISkinPopup>(skin, "Skin", calls);
    Fake<ISinglePlayGearGradeUpPopup>(merge, "Merge", calls);
    Fake<IBuddyPopup>(buddy, "Buddy", calls);
    // If the page opened the bar, "Bar" would turn up in the calls; the list expected below has
    // none, so the page reaches it without opening it.
    Fake<ISinglePlayLobbyButtons>(bar, "Bar", calls);

    UISinglePlayGearPage* page = Open();
    // The page reports 3 to the bar when it opens and, as the last check shows, 1 when it closes.
    // The clicks in between add nothing.
    EXPECT_EQ(bar.pages, std::vector<int>{3});
    for (const char* button : {"btnViewStat", "btnSkin", "btnGradeUp"})
        ASSERT_TRUE(platform::UiDriver::Click(At(button)));
    // Called directly because there is no buddy slot on the page to tap. Table buddy 1 has to
    // exist, as the result is dereferenced.
    page->OnClickBuddySlot(*DataManager::Instance()->Buddy().GetByDataId(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"Stat", "Skin", "Merge", "Buddy", "Buddy.Build 1"}));
    EXPECT_EQ(bar.pages, std::vector<int>{3});
    UIManager::RequestClose();
    // Still the same five notes: closing opens no other screen.
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(bar.pages, (std::vector<int>{3, 1}));
}

// Both choices are moved off their defaults before the page closes, the sort to level and the tab
// to currencies, so the second opening has to reset each of them.
TEST_F(GearPage, ItReopensOnTheGearTabSortedByGrade) {
    Open();
    ASSERT_TRUE(platform::UiDriver::Click(At("btnSort")));
    ASSERT_TRUE(platform::UiDriver::Click(At("btnCrnTab")));
    UIManager::Instance().CloseUI<UISinglePlayGearPage>();
    Open();
    EXPECT_TRUE(Visible(At("gearScrollRect")));
    EXPECT_EQ(TextAt(At("btnSort/text")), Text("GearPageSortGrade"));
}

}  // namespace
}  // namespace tqv::test
