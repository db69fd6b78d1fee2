// The skin popup's list and buttons over the account's buddies and worn skin, its two requests;
// the buddy info popup and its buy button; the buddy-got popup and the tutorial its closing starts.
#include "BuddyScreenFixture.h"
#include "account/links/IBuddyGetPopup.h"
#include "account/links/IBuddyInfoPopup.h"
#include "account/links/ISkinPopup.h"
#include "packets/RequestPackets/PlayerBuddySkinEquip.h"
#include "packets/RequestPackets/PlayerBuddySkinUnequip.h"
#include "platform/Skeleton.h"
#include "screens/buddy/UISkinPopup.h"
#include "screens/buddy/UISkinSlot.h"

namespace tqv::test {
namespace {

// Opens the skin popup through its link and addresses its slots by path, so the tests tap what a
// player would tap.
class SkinPopup : public BuddyScreenFixture {
protected:
    static UISkinPopup& Open() {
        ScreenLinks::Open<ISkinPopup>();
        return *dynamic_cast<UISkinPopup*>(ScreenLinks::Get<ISkinPopup>());
    }
    // Slot(1, "equipCover") gives UISkinPopup/UISkinSlot_1/equipCover; without a child it names
    // the slot itself. The index is the place in the list, not the buddy's id.
    static std::string Slot(int index, const std::string& child = "") {
        return "UISkinPopup/UISkinSlot_" + std::to_string(index) + (child.empty() ? "" : "/" + child);
    }
};

// Buttons after opening (no pick) and after each pick, with buddies 1, 2 and 4 owned.
TEST_F(SkinPopup, TheButtonsFollowThePickAndTheWornSkin) {
    struct Case {
        std::int64_t worn;  // record id; 0: none worn
        int pick;           // slot index; -1: none
        bool equip;
        bool unequip;
    };
    // Buddies 1, 2 and 4 fill slots 0, 1 and 2, and the record id is 1000 plus the buddy's id
    // here, so worn 1002 is slot 1. With 1002 worn, no pick shows neither button, picking slot 1
    // offers unequip and picking slot 2 offers equip.
    const Case cases[] = {
        {0, -1, false, true},  // nothing worn: the unequip button shows on opening
        {0, 0, true, false},    {1002, -1, false, false}, {1002, 1, false, true},  // the worn one
        {1002, 2, true, false},
    };
    // Owned once for all cases; only the worn skin changes inside the loop.
    for (const int id : {1, 2, 4})
        OwnBuddy(id, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.worn << " " << c.pick);
        Equip({0}, c.worn);
        Open();
        if (c.pick >= 0) {
            ASSERT_TRUE(Click(Slot(c.pick)));
        }
        EXPECT_EQ(Visible("UISkinPopup/btnEquip"), c.equip);
        EXPECT_EQ(Visible("UISkinPopup/btnUnequip"), c.unequip);
        // The cover marks the worn skin and does not follow the pick.
        EXPECT_EQ(Visible(Slot(1, "equipCover")), c.worn == 1002);
        // Closed after each case so that the next opening starts without a pick; a leftover one
        // would show a button in the cases that expect none.
        ScreenLinks::Close<ISkinPopup>();
        Frame();
    }
}

TEST_F(SkinPopup, ASecondPickMovesTheSelectCoverAndEquipWearsIt) {
    for (const int id : {1, 2})
        OwnBuddy(id, 1);
    Equip({0});
    UISkinPopup& popup = Open();
    ASSERT_EQ(popup.SkinSlots().size(), 2u);
    ASSERT_TRUE(Click(Slot(0)));
    EXPECT_TRUE(Visible(Slot(0, "selectCover")));
    ASSERT_TRUE(Click(Slot(1)));
    // Only one slot is selected at a time, so the second pick has to take the cover off the first.
    EXPECT_FALSE(Visible(Slot(0, "selectCover")));
    EXPECT_TRUE(Visible(Slot(1, "selectCover")));

    ASSERT_TRUE(Click("UISkinPopup/btnEquip"));
    // The popup closes as soon as the request is queued, without waiting for a reply, and drops
    // its slots. The popup object itself lives on, so the reference can still be read.
    EXPECT_FALSE(Visible("UISkinPopup"));
    EXPECT_TRUE(popup.SkinSlots().empty());
    ASSERT_EQ(PostQueued(), 1u);
    const auto equip = Posted<RequestPackets::PlayerBuddySkinEquip>(0);
    ASSERT_TRUE(equip);
    // The request carries the record id of the owned buddy, 1002, while the analytics event below
    // carries the table id, 2.
    EXPECT_EQ(equip->BuddyId, 1002);
    const auto* event = Analytics().Last("SkinEquip");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("BuddyId"), "2");
}

TEST_F(SkinPopup, UnequipSendsAndCloses) {
    OwnBuddy(1, 1);
    Equip({0}, 1001);
    Open();
    // The worn buddy is the only one, so it sits in slot 0, and picking it brings up the unequip
    // button.
    ASSERT_TRUE(Click(Slot(0)));
    ASSERT_TRUE(Click("UISkinPopup/btnUnequip"));
    EXPECT_FALSE(Visible("UISkinPopup"));
    ASSERT_EQ(PostQueued(), 1u);
    EXPECT_TRUE(Posted<RequestPackets::PlayerBuddySkinUnequip>(0));
}

// With no buddies the popup must still open, and no slot object may be created.
TEST_F(SkinPopup, AnAccountWithoutBuddiesShowsAnEmptyList) {
    EXPECT_TRUE(Open().SkinSlots().empty());
    EXPECT_FALSE(platform::UiDriver::Find(Slot(0)));
}

class BuddyInfo : public BuddyScreenFixture {};

TEST_F(BuddyInfo, ShowsTheRowAtLevelOneAndABuyButtonOnlyAfterSetBuy) {
    IBuddyInfoPopup* popup = ScreenLinks::Open<IBuddyInfoPopup>();
    popup->Build(BuddyRow(2));
    EXPECT_EQ(TextAt("UIBuddyInfoPopup/textLevel"), "Lv.1");
    // Cutting 4.5 off or rounding half to even both give 4; rounding half up would give 5 and fail
    // here.
    EXPECT_EQ(TextAt("UIBuddyInfoPopup/textStatValue"), "4");  // 4.5 without decimals
    EXPECT_EQ(TextAt("UIBuddyInfoPopup/textGrade"), "C");
    EXPECT_EQ(TextAt("UIBuddyInfoPopup/textStatType"), "Atk");
    EXPECT_FALSE(Visible("UIBuddyInfoPopup/btnBuy"));

    int bought = 0;
    popup->SetBuy([&] { ++bought; });
    // The order matters: SetBuy has to come after Build, as a Build that follows it takes the
    // button away again.
    popup->Build(BuddyRow(2));
    EXPECT_FALSE(Visible("UIBuddyInfoPopup/btnBuy")) << "Build drops the buy button";
    // Both callbacks raise the same counter, so the final count of 1 also shows that the first
    // one, set before the second Build, did not run.
    popup->SetBuy([&] {
        EXPECT_FALSE(Visible("UIBuddyInfoPopup")) << "closed before the callback";
        ++bought;
    });
    ASSERT_TRUE(Click("UIBuddyInfoPopup/btnBuy"));
    EXPECT_EQ(bought, 1);
}

class BuddyGet : public BuddyScreenFixture {
protected:
    // Marks the given tutorials as done in the account's flags. The first field is derived from
    // the type, so the same tutorial gives the same record each time it is passed.
    static void DoneTutorials(const std::vector<TutorialType>& done) {
        std::vector<PlayerFlagDataRecord> flags;
        for (const TutorialType type : done)
            flags.push_back(
                {static_cast<std::int64_t>(type), 77, PlayerFlagType::Tutorial, std::string(EnumName(type))});
        Player().PlayerFlag()->AddOrUpdate(flags);
    }
};

TEST_F(BuddyGet, ClosingStartsTheNextTutorialWhileBuddyEquipIsNotDone) {
    struct Case {
        std::vector<TutorialType> done;
        bool byBackKey;
        int starts;
    };
    // The done flags only grow from case to case.
    const Case cases[] = {
        {{}, false, 1},
        {{TutorialType::Buddy}, false, 1},
        {{TutorialType::Buddy}, true, 1},
        {{TutorialType::BuddyEquip}, false, 0},
        {{TutorialType::Buddy, TutorialType::BuddyEquip}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done.size() << " " << c.byBackKey);
        DoneTutorials(c.done);
        // The counter belongs to the shared lobby, so it is cleared for each case.
        lobby_->tutorialStarts = 0;
        ScreenLinks::Open<IBuddyGetPopup>()->Build(1);
        if (c.byBackKey)
            UIManager::RequestClose();
        else
            ASSERT_TRUE(Click("UIBuddyGetPopup/btnClose"));
        EXPECT_FALSE(Visible("UIBuddyGetPopup"));
        EXPECT_EQ(lobby_->tutorialStarts, c.starts);
    }
}

TEST_F(BuddyGet, ShowsTheFigureWhenItsSkeletonExistsAndNoneOtherwise) {
    IBuddyGetPopup* popup = ScreenLinks::Open<IBuddyGetPopup>();
    popup->Build(2);
    EXPECT_EQ(TextAt("UIBuddyGetPopup/textGrade"), "C");
    auto* figure = platform::UiDriver::Find("UIBuddyGetPopup/skeletonGraphic")
                       ->GetComponent<platform::SkeletonAnimation>();
    ASSERT_NE(figure->Data(), nullptr);
    EXPECT_EQ(figure->CurrentAnimation(), "idle");
    // Buddy 6 has no skeleton. The popup is still open with buddy 2's figure, which has to be
    // cleared, or the old figure would stand beside the new grade.
    popup->Build(6);
    EXPECT_EQ(figure->Data(), nullptr);
    EXPECT_EQ(TextAt("UIBuddyGetPopup/textGrade"), "SSR");
    EXPECT_TRUE(Visible("UIBuddyGetPopup"));
}

}  // namespace
}  // namespace tqv::test
