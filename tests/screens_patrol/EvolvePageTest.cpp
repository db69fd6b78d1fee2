// The evolve page over the shipped evolve table: the rows (covers, red dots, add steps), the list's
// start row, the tooltip's unlock button, and what unlocking sends or refuses.
#include "PatrolScreenFixture.h"
#include "packets/RequestPackets/PlayerEvolve.h"
#include "platform/Animator.h"
#include "platform/ScrollList.h"
#include "screens/evolve/UISinglePlayEvolvePage.h"

namespace tqv::test {
namespace {

// Sets the player's level, currencies and owned steps, opens the page on that state, and reads or
// clicks its widgets by name path. The state comes before the opening, and tests that try several
// states close the page between them. A row is reached through the helper that scrolls to it
// first. Unlocking is followed from the tooltip's button to the queued request and the logged
// event; no reply is delivered, so balances stay as they were set.
constexpr const char* kPage = "UISinglePlayEvolvePage";
constexpr const char* kUnlock = "UISinglePlayEvolvePage/SinglePlayEvolveTooltip/btnUnlock";
// Ids 20 down to 1 sit at indexes 0 to 19, so step 5 is in row 15 and step 1 in the last row.
constexpr int kNormalSteps = 20;

class EvolvePage : public PatrolScreenFixture {
protected:
    // The account owns the normal steps 1..normalSteps and the add steps 1..addSteps.
    static void Own(int normalSteps, int addSteps = 0) {
        // Starts from nothing, so a second call in a loop replaces the owned steps instead of
        // adding to them.
        Player().Evolve()->Clear();
        std::int64_t id = 1;
        // The record id is captured by reference and runs on across both loops, apart from the
        // data id: 5 normal steps and 1 add step get record ids 1 to 6 with data ids 1 to 5 and
        // 101.
        auto own = [&](int dataId) {
            PlayerEvoloveDataRecord record;
            record.Id = id++;
            record.DataId = dataId;
            Player().Evolve()->AddOrUpdate(record);
        };
        for (int step = 1; step <= normalSteps; ++step)
            own(step);
        for (int step = 1; step <= addSteps; ++step)
            own(100 + step);
    }
    UISinglePlayEvolvePage& OpenPage() {
        auto* page = UIManager::Instance().OpenUI<UISinglePlayEvolvePage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // The list scrolled so that the row of that index exists; its name path.
    static std::string Row(UISinglePlayEvolvePage& page, int index) {
        page.ls->ScrollTo(index);
        return std::string(kPage) + "/SinglePlayEvolveSlot_" + std::to_string(index);
    }
    // The row of the normal step with that id: ids run from the highest down.
    static int IndexOfId(int id) { return kNormalSteps - id; }
};

TEST_F(EvolvePage, RowsShowTheirCoversDotsAndAddSteps) {
    struct Case {
        const char* what;
        int level;
        int ownedNormal;
        int ownedAdd;
        std::int64_t gold;
        std::int64_t stones;
        int id;  // the row's normal step
        // The cases fill these by position: three flags for the normal step, then four for the add
        // step.
        bool activated, locked, dotNormal, addShown, addActivated, addLocked, dotAdd;
    };
    // The pairs sit on the edge of a price: 600 gold lights step 1's dot and 599 does not; 5
    // stones light the first add step's dot and 4 do not. With steps 1 and 2 owned at level 5,
    // step 4 is neither locked nor dotted, because step 3 comes first. The add step's dot does not
    // wait for the normal step of its row: with 4 steps owned, both dots of row 5 show.
    const Case cases[] = {
        {"first step affordable", 1, 0, 0, 600, 0, 1, false, false, true, false, false, false, false},
        {"first step short of gold", 1, 0, 0, 599, 0, 1, false, false, false, false, false, false, false},
        {"a level not reached", 1, 0, 0, 100000, 0, 2, false, true, false, false, false, false, false},
        {"not the next step", 5, 2, 0, 100000, 0, 4, false, false, false, false, false, false, false},
        {"level 5 with its add step", 5, 4, 0, 5000, 5, 5, false, false, true, true, false, false, true},
        {"add step short of stones", 5, 5, 0, 0, 4, 5, true, false, false, true, false, false, false},
        {"both owned", 6, 5, 1, 0, 100, 5, true, false, false, true, true, false, false},
        {"a locked level with an add step", 5, 5, 0, 100000, 100, 10, false, true, false, true, false, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldSpec(c.level);
        Hold(CurrencyType::Gold, c.gold);
        Hold(CurrencyType::PotentialStone, c.stones);
        Own(c.ownedNormal, c.ownedAdd);
        UISinglePlayEvolvePage& page = OpenPage();
        const std::string row = Row(page, IndexOfId(c.id));
        EXPECT_TRUE(Visible(row + "/btnNormal"));
        EXPECT_EQ(Visible(row + "/btnNormal/normalActivated"), c.activated);
        EXPECT_EQ(Visible(row + "/btnNormal/normalDisable"), c.locked);
        EXPECT_EQ(Visible(row + "/goRedDotNormal"), c.dotNormal);
        EXPECT_EQ(TextAt(row + "/textLevel"), std::to_string(c.id));
        EXPECT_TRUE(Visible(row + "/levelImage"));
        EXPECT_EQ(Visible(row + "/btnAdd"), c.addShown);
        // The add step's covers are compared just where its button is shown; its red dot is
        // checked in every case and must be off without the button.
        if (c.addShown) {
            EXPECT_EQ(Visible(row + "/btnAdd/addActivated"), c.addActivated);
            EXPECT_EQ(Visible(row + "/btnAdd/addDisable"), c.addLocked);
        }
        EXPECT_EQ(Visible(row + "/goRedDotAdd"), c.dotAdd);
        // Closing lets the next case open the page again on its own level, balances and owned
        // steps.
        page.Close();
    }
}

TEST_F(EvolvePage, TheListStartsThreeRowsBeforeTheCurrentStep) {
    struct Case {
        int owned;
        int first;
    };
    // The expected first row is the owned count less three, held at zero: 12 owned gives 9, 8
    // gives 5, and 2 gives 0.
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{8, 5}, Case{12, 9}}) {
        HoldSpec(20);
        Own(c.owned);
        UISinglePlayEvolvePage& page = OpenPage();
        EXPECT_EQ(page.ls->FirstVisible(), c.first) << c.owned;
        page.Close();
    }
}

TEST_F(EvolvePage, OnlyTheNextReachedStepOffersUnlock) {
    HoldSpec(3);
    Hold(CurrencyType::Gold, 100000);
    Own(1);
    UISinglePlayEvolvePage& page = OpenPage();
    struct Case {
        int id;
        bool unlock;
    };
    // At level 3 with step 1 owned, step 2 is next. Step 3 is reached but waits for step 2, step 4
    // is above the level, and step 1 is already owned; the tooltip still opens for those three,
    // without the button.
    for (const Case c : {Case{2, true}, Case{3, false}, Case{4, false}, Case{1, false}}) {
        ASSERT_TRUE(Click(Row(page, IndexOfId(c.id)) + "/btnNormal"));
        EXPECT_TRUE(Visible("UISinglePlayEvolvePage/SinglePlayEvolveTooltip")) << c.id;
        EXPECT_EQ(Visible(kUnlock), c.unlock) << c.id;
    }
    // The last click was on step 1, so this is its price, shown although the step is owned.
    EXPECT_EQ(TextAt("UISinglePlayEvolvePage/SinglePlayEvolveTooltip/textUnlockValu"), "x 600");
}

TEST_F(EvolvePage, UnlockingWithTooLittleGoldSendsNothingAndAlerts) {
    HoldSpec(1);
    Hold(CurrencyType::Gold, 599);
    Own(0);
    UISinglePlayEvolvePage& page = OpenPage();
    ASSERT_TRUE(Click(Row(page, IndexOfId(1)) + "/btnNormal"));
    EXPECT_EQ(TextAt("UISinglePlayEvolvePage/SinglePlayEvolveTooltip/textUnlockValu"),
              "<color=#ff0000>x 600</color>");
    // The button is offered even when gold is short, here by 1; the refusal comes with the click.
    ASSERT_TRUE(Click(kUnlock));
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_EQ(ToastText(), Text("WarningUnlockEvolve"));
    platform::GameObject* cost =
        platform::UiDriver::Find("UISinglePlayEvolvePage/SinglePlayEvolveTooltip/textUnlockValu");
    ASSERT_NE(cost, nullptr);
    // The whole trigger history is compared, so the alert must have played exactly once.
    EXPECT_EQ(cost->GetComponent<platform::Animator>()->TriggerHistory(),
              std::vector<std::string>{"TextAlert"});
    EXPECT_EQ(Analytics().Count("EvolveUnlock"), 0);
}

TEST_F(EvolvePage, UnlockingSendsTheStepAndLogsIt) {
    HoldSpec(5);
    Hold(CurrencyType::Gold, 5000);
    Hold(CurrencyType::Diamond, 42);
    Hold(CurrencyType::PotentialStone, 5);
    Own(5);
    UISinglePlayEvolvePage& page = OpenPage();
    ASSERT_TRUE(Click(Row(page, IndexOfId(5)) + "/btnAdd"));
    EXPECT_EQ(TextAt("UISinglePlayEvolvePage/SinglePlayEvolveTooltip/textUnlockValu"), "x 5");
    ASSERT_TRUE(Click(kUnlock));
    ASSERT_EQ(PostQueued(), 1u);
    const auto sent = Posted<RequestPackets::PlayerEvolve>(0);
    ASSERT_TRUE(sent);
    // The request carries the add step's own data id, not the 5 of the row it was clicked in.
    EXPECT_EQ(sent->EvolveDataId, 101);
    const auto* event = Analytics().Last("EvolveUnlock");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("EvolveId"), "101");
    EXPECT_EQ(event->Value("PlayerLevel"), "5");
    // Gold is logged as held, untouched by this step, which costs 5 stones.
    EXPECT_EQ(event->Value("PlayerGold"), "5000");
    EXPECT_EQ(event->Value("PlayerDia"), "42");
}

TEST_F(EvolvePage, ScrollingHidesTheTooltip) {
    HoldSpec(1);
    Own(0);
    UISinglePlayEvolvePage& page = OpenPage();
    const std::string row = Row(page, IndexOfId(1));
    // Row has just scrolled the list. Letting that scroll pass in a frame of its own keeps it from
    // hiding the tooltip opened next, so the later scroll is the one being tested.
    Frame();
    ASSERT_TRUE(Click(row + "/btnNormal"));
    Frame();
    ASSERT_TRUE(Visible("UISinglePlayEvolvePage/SinglePlayEvolveTooltip"));
    page.ls->ScrollTo(0);
    Frame();
    EXPECT_FALSE(Visible("UISinglePlayEvolvePage/SinglePlayEvolveTooltip"));
}

}  // namespace
}  // namespace tqv::test
