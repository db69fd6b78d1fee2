/*
 * Feeds draw, equip, level and grade replies to an account that already holds gear and currencies,
 * then checks what the player components store and which screen calls follow. The tests open the
 * screens that matter, build a reply, hand it to Deliver, and read the account and the journal
 * returned by Calls(). Screen flags have to be set before Deliver because the calls depend on
 * them. Journals are mostly compared whole, so an added, dropped or reordered call fails a test.
 * Expected amounts build on the balances put in place by SetUp.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenReplyFixture.h"
#include "packets/ReplyPackets/GachaByKeyResult.h"
#include "packets/ReplyPackets/GachaFreeResult.h"
#include "packets/ReplyPackets/GachaResult.h"
#include "packets/ReplyPackets/PlayerGearEquipRefreshResult.h"
#include "packets/ReplyPackets/PlayerGearEquipResult.h"
#include "packets/ReplyPackets/PlayerGearGradeDownResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpResult.h"
#include "packets/ReplyPackets/PlayerGearLevelDownResult.h"
#include "packets/ReplyPackets/PlayerGearLevelUpResult.h"
#include "packets/ReplyPackets/PlayerGearUnequipResult.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

class GachaGearReplyTest : public ScreenReplyFixture {
protected:
    void SetUp() override {
        ScreenReplyFixture::SetUp();
        // Has to follow the base SetUp. The expected values count on what is held afterwards: 1000
        // gold, 50 diamonds, 3 silver keys, 40 ScrollWP, and gear 10 and 11 but not 12.
        HoldAnEquippedAccount();
    }

public:
    // Public and static, like Draws, because the parameter lambdas further down call it from
    // outside the class and without a test object.
    static PlayerGachaInformationDataRecord Pool(std::int64_t count) {
        PlayerGachaInformationDataRecord pool;
        pool.Count = count;
        pool.GachaPoolDataId = 1;
        pool.Id = 301;
        pool.PlayerId = kPlayerId;
        return pool;
    }
    // Draws: a diamond, 300 gold, one gear (id 12) and a silver key.
    static std::vector<ValuableDropResultDataRecord> Draws() {
        return {Drop(kDiamondId, DataType::Currency, kDiamondDataId, 10),
                Drop(kGoldId, DataType::Currency, kGoldDataId, 300),
                Drop(12, DataType::Gear, kGearGradeDataId, 1),
                Drop(kSilverKeyId, DataType::Currency, kSilverKeyDataId, 1)};
    }
    static std::int64_t PoolCount() {
        const auto& pools = Player().Gacha()->Values();
        // -1 stands for no stored pool, so a refused draw can be told apart from a pool whose
        // count is 0.
        return pools.empty() ? -1 : pools.front()->Count();
    }
};

struct GachaCase {
    // Becomes the suffix of the test name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
    // it has to be unique and made of letters, digits and underscores.
    std::string name;
    // A factory rather than a finished reply: the parameters are created before any test runs,
    // while the lambda is called in the test body, after SetUp.
    std::function<std::shared_ptr<ReplyPacket>()> reply;
    bool shopOpen;
    // Balances expected after the reply, not the amounts gained or spent.
    std::int64_t gold, diamond, silverKey;
    Journal calls;
};

// googletest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const GachaCase& c, std::ostream* out) {
    *out << c.name;
}

class GachaReplyTest : public GachaGearReplyTest, public ::testing::WithParamInterface<GachaCase> {};

// The paid currency's record holds its balance after the draw; a drop of that same currency is not
// added again, every other drop is.
TEST_P(GachaReplyTest, StoresThePoolAndTheDrawsAndShowsThem) {
    // Decides whether Shop.RefreshGacha belongs in the journal; the result screen and the red dots
    // are expected either way.
    Screens().shop.SetOpen(GetParam().shopOpen);
    Deliver(GetParam().reply());

    EXPECT_EQ(AmountOf(CurrencyType::Gold), GetParam().gold);
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), GetParam().diamond);
    EXPECT_EQ(AmountOf(CurrencyType::GachaKeySilver), GetParam().silverKey);
    // Gear 12 is not held before the reply, so finding it proves that the gear drop was stored.
    EXPECT_NE(Player().Gear()->GetById(12), nullptr);
    EXPECT_EQ(PoolCount(), 5);
    EXPECT_EQ(Calls(), GetParam().calls);
    EXPECT_EQ(WarningText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Draws, GachaReplyTest,
    ::testing::Values(GachaCase{"PaidWithDiamonds",
                                [] {
                                    auto reply = Make<ReplyPackets::GachaResult>();
                                    // Diamonds end at the record's 20, and the drop of 10 is left
                                    // out because the 20 already includes it. The other drops are
                                    // added: gold 1000 + 300 = 1300 and silver keys 3 + 1 = 4.
                                    reply->PlayerCurrencyDataRecord =
                                        Currency(kDiamondId, CurrencyType::Diamond, 20);
                                    reply->PlayerGachaInformationDataRecord = GachaGearReplyTest::Pool(5);
                                    reply->Results = GachaGearReplyTest::Draws();
                                    return reply;
                                },
                                true,
                                1300,
                                20,
                                4,
                                {"GachaResult.Open", "GachaResult.Build(1002,1001,12,1029)",
                                 "Shop.RefreshGacha", "Lobby.RefreshRedDot", "Buttons.RefreshRedDot"}},
                      GachaCase{"PaidWithAKey",
                                [] {
                                    auto reply = Make<ReplyPackets::GachaByKeyResult>();
                                    // Here the key is the paid currency: it ends at the record's 2
                                    // and the dropped key is not added. The diamond drop now
                                    // counts, 50 + 10 = 60. With the shop closed,
                                    // Shop.RefreshGacha drops out of the journal.
                                    reply->PlayerCurrencyDataRecord =
                                        Currency(kSilverKeyId, CurrencyType::GachaKeySilver, 2);
                                    reply->PlayerGachaInformationDataRecord = GachaGearReplyTest::Pool(5);
                                    reply->Results = GachaGearReplyTest::Draws();
                                    return reply;
                                },
                                false,
                                1300,
                                60,
                                2,
                                {"GachaResult.Open", "GachaResult.Build(1002,1001,12,1029)",
                                 "Lobby.RefreshRedDot", "Buttons.RefreshRedDot"}},
                      GachaCase{"Free",
                                [] {
                                    // A free draw carries no currency record, so every drop is
                                    // added: 1300 gold, 60 diamonds and 4 silver keys.
                                    auto reply = Make<ReplyPackets::GachaFreeResult>();
                                    reply->PlayerGachaInformationDataRecord = GachaGearReplyTest::Pool(5);
                                    reply->Results = GachaGearReplyTest::Draws();
                                    return reply;
                                },
                                true,
                                1300,
                                60,
                                4,
                                {"GachaResult.Open", "GachaResult.Build(1002,1001,12,1029)",
                                 "Shop.RefreshGacha", "Lobby.RefreshRedDot", "Buttons.RefreshRedDot"}}),
    [](const ::testing::TestParamInfo<GachaCase>& info) { return info.param.name; });

// The reply is filled as completely as a successful one, so the unchanged account shows that the
// reply code alone keeps the data out. The shop is open to prove that even an open screen is not
// refreshed.
TEST_F(GachaGearReplyTest, ARefusedDrawChangesNothingAndShowsOnlyTheWarning) {
    Screens().shop.SetOpen(true);
    auto reply = Make<ReplyPackets::GachaResult>(ReplyCode::FailedNotEnoughCurrency);
    // A balance of 0 would be visible at once if it were applied; the account has to keep its 50
    // diamonds.
    reply->PlayerCurrencyDataRecord = Currency(kDiamondId, CurrencyType::Diamond, 0);
    reply->PlayerGachaInformationDataRecord = Pool(5);
    reply->Results = Draws();
    Deliver(reply);

    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 50);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 1000);
    EXPECT_EQ(Player().Gear()->GetById(12), nullptr);
    EXPECT_EQ(PoolCount(), -1);
    EXPECT_TRUE(Calls().empty());
    // Matched letter for letter: reply name, fixed text, then the name of the code. A change to
    // the wording has to be made here too.
    EXPECT_EQ(WarningText(), "GachaResult FALED REPLYCODE FailedNotEnoughCurrency");
}

// With no table row for the paid currency there is no drop to leave out, so the diamonds are added
// as in a free draw, 50 + 10 = 60, and the reply is still carried through to the result screen.
TEST_F(GachaGearReplyTest, APaidCurrencyWithoutTableRowIsLoggedAndEveryDrawIsAdded) {
    // Has to exist before Deliver, since the error is logged while the reply is handled.
    platform::LogCapture log;
    auto reply = Make<ReplyPackets::GachaResult>();
    reply->PlayerCurrencyDataRecord = Currency(1099, CurrencyType::None, 0);
    reply->Results = Draws();
    Deliver(reply);

    EXPECT_TRUE(log.ContainsError("NO CURRENCY ROW FOR None"));
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 60);
    EXPECT_EQ(AmountOf(CurrencyType::GachaKeySilver), 4);
    EXPECT_EQ(Calls().front(), "GachaResult.Open");
}

// The equip reply closes the gear popup whenever it exists, the unequip reply only when it is open.
struct EquipCase {
    std::string name;
    // Picks the reply type: true sends PlayerGearEquipResult, false sends PlayerGearUnequipResult.
    bool equip;
    // Open and existing are separate states: a hidden popup exists without being open, and that is
    // the case in which the two replies differ.
    bool popupOpen, popupExisting, pageOpen;
    Journal calls;
};

void PrintTo(const EquipCase& c, std::ostream* out) {
    *out << c.name;
}

class GearEquipReplyTest : public GachaGearReplyTest, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(GearEquipReplyTest, StoresTheEquipRecordAndUpdatesTheGearScreens) {
    const EquipCase& c = GetParam();
    Screens().gearPopup.SetOpen(c.popupOpen);
    Screens().gearPopup.SetExisting(c.popupExisting);
    Screens().gearPage.SetOpen(c.pageOpen);
    // The same record goes into either reply, so a difference between the journals can come only
    // from the reply type and the screen flags.
    PlayerGearEquipDataRecord equip = Equip({201, 0});
    equip.EquipInformations = {{GearPartType::WP, 10}, {GearPartType::Ring, 11}};
    if (c.equip) {
        auto reply = Make<ReplyPackets::PlayerGearEquipResult>();
        reply->PlayerGearEquipDataRecord = equip;
        Deliver(reply);
    } else {
        auto reply = Make<ReplyPackets::PlayerGearUnequipResult>();
        reply->PlayerGearEquipDataRecord = equip;
        Deliver(reply);
    }

    const auto equips = Player().Gear()->Equips();
    // Stops the test before at(), which throws when the part is missing.
    ASSERT_EQ(equips.size(), 2u);
    EXPECT_EQ(equips.at(GearPartType::Ring)->Id(), 11);
    EXPECT_EQ(Calls(), c.calls);
}

// The four booleans are, in order, equip, popupOpen, popupExisting and pageOpen. The first and
// third cases have the same hidden popup and open page; only the equip reply closes that popup.
// GearPage.Refresh appears just where pageOpen is true.
INSTANTIATE_TEST_SUITE_P(
    Popups, GearEquipReplyTest,
    ::testing::Values(EquipCase{"EquipClosesAnExistingPopup",
                                true,
                                false,
                                true,
                                true,
                                {"Stats.RefreshStat", "Buttons.RefreshRedDot", "GearPopup.Close",
                                 "GearPage.Refresh"}},
                      EquipCase{"EquipWithoutPopupOrPage",
                                true,
                                false,
                                false,
                                false,
                                {"Stats.RefreshStat", "Buttons.RefreshRedDot"}},
                      EquipCase{"UnequipLeavesAHiddenPopup",
                                false,
                                false,
                                true,
                                true,
                                {"Stats.RefreshStat", "Buttons.RefreshRedDot", "GearPage.Refresh"}},
                      EquipCase{"UnequipClosesAnOpenPopup",
                                false,
                                true,
                                true,
                                false,
                                {"Stats.RefreshStat", "Buttons.RefreshRedDot", "GearPopup.Close"}}),
    [](const ::testing::TestParamInfo<EquipCase>& info) { return info.param.name; });

// The currency records are new balances, not costs: gold goes from 1000 to 800 and ScrollWP from
// 40 to 35, and both are stored as sent.
TEST_F(GachaGearReplyTest, ALevelUpStoresGearAndCurrenciesThenRefreshesTheOpenScreens) {
    Screens().gearPopup.SetOpen(true);
    Screens().gearPage.SetOpen(true);
    auto reply = Make<ReplyPackets::PlayerGearLevelUpResult>();
    reply->PlayerGearDataRecord = Gear(9, 4);
    reply->CurrencyDataRecords = {
        {Currency(kGoldId, CurrencyType::Gold, 800), Currency(kScrollWPId, CurrencyType::ScrollWP, 35)}};
    Deliver(reply);

    EXPECT_EQ(GearLevel(9), 4);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 800);
    EXPECT_EQ(AmountOf(CurrencyType::ScrollWP), 35);
    // The popup and the page are in the journal because both were opened above.
    EXPECT_EQ(Calls(), (Journal{"Stats.RefreshStat", "GearPopup.Refresh", "GearPage.Refresh",
                                "AccountInfo.Refresh", "Buttons.RefreshRedDot"}));
}

// Level and grade down: the popup, when open, gets the amounts held before the reply; a currency
// the account did not hold counts as 0.
struct LevelDownCase {
    std::string name;
    // Picks the reply type: true sends PlayerGearGradeDownResult, false sends
    // PlayerGearLevelDownResult.
    bool gradeDown;
    bool popupOpen;
    Journal calls;
};

void PrintTo(const LevelDownCase& c, std::ostream* out) {
    *out << c.name;
}

class GearLevelDownReplyTest : public GachaGearReplyTest,
                               public ::testing::WithParamInterface<LevelDownCase> {};

// The order is what counts here. Gold is 1000 before the reply and 1400 after it, so the popup
// must be given 1000 while the account ends at 1400. Reading the amounts after storing the records
// would hand the popup the new ones.
TEST_P(GearLevelDownReplyTest, TakesTheOldAmountsBeforeApplyingTheReply) {
    const LevelDownCase& c = GetParam();
    Screens().levelDown.SetOpen(c.popupOpen);
    Screens().gearPage.SetOpen(true);
    const std::vector<PlayerCurrencyDataRecord> currencies = {
        Currency(kGoldId, CurrencyType::Gold, 1400), Currency(kScrollWPId, CurrencyType::ScrollWP, 52),
        Currency(1011, CurrencyType::JokerWPElite, 1)};
    // Started before Deliver to catch the error about JokerWPElite, which the account does not
    // hold yet. The error is expected in all four cases, so the old amounts are looked up even
    // when the popup is closed.
    platform::LogCapture log;
    if (c.gradeDown) {
        auto reply = Make<ReplyPackets::PlayerGearGradeDownResult>();
        reply->PlayerGearDataRecord = Gear(9, 1);
        reply->CurrencyDataRecords = currencies;
        Deliver(reply);
    } else {
        auto reply = Make<ReplyPackets::PlayerGearLevelDownResult>();
        reply->PlayerGearDataRecord = Gear(9, 1);
        reply->CurrencyDataRecords = currencies;
        Deliver(reply);
    }

    EXPECT_EQ(GearLevel(9), 1);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 1400);
    EXPECT_EQ(AmountOf(CurrencyType::JokerWPElite), 1);
    EXPECT_TRUE(log.ContainsError("JokerWPElite IS NOT IN MY PLAYER CURRENCY!!!"));
    EXPECT_EQ(Calls(), c.calls);
}

// The two booleans are gradeDown and popupOpen. An open popup gets CompleteLevelDown with the old
// amounts and the gear at its new level; a closed one is replaced in the journal by
// AccountInfo.Refresh. A grade down also refreshes the lobby's red dot, just before the one on the
// buttons.
INSTANTIATE_TEST_SUITE_P(
    Popups, GearLevelDownReplyTest,
    ::testing::Values(
        LevelDownCase{"LevelDownCompletesTheOpenPopup",
                      false,
                      true,
                      {"Stats.RefreshStat",
                       "LevelDown.CompleteLevelDown(Gold=1000,ScrollWP=40,JokerWPElite=0; gear 9 level 1)",
                       "GearPage.Refresh", "Buttons.RefreshRedDot"}},
        LevelDownCase{
            "LevelDownWithThePopupClosedRefreshesTheHeader",
            false,
            false,
            {"Stats.RefreshStat", "AccountInfo.Refresh", "GearPage.Refresh", "Buttons.RefreshRedDot"}},
        LevelDownCase{"GradeDownCompletesTheOpenPopupAndEndsWithBothDots",
                      true,
                      true,
                      {"Stats.RefreshStat",
                       "LevelDown.CompleteLevelDown(Gold=1000,ScrollWP=40,JokerWPElite=0; gear 9 level 1)",
                       "GearPage.Refresh", "Lobby.RefreshRedDot", "Buttons.RefreshRedDot"}},
        LevelDownCase{"GradeDownWithThePopupClosedRefreshesTheHeader",
                      true,
                      false,
                      {"Stats.RefreshStat", "AccountInfo.Refresh", "GearPage.Refresh", "Lobby.RefreshRedDot",
                       "Buttons.RefreshRedDot"}}),
    [](const ::testing::TestParamInfo<LevelDownCase>& info) { return info.param.name; });

// Gear 9 keeps its id and takes the data id 102, while the materials 10 and 11 disappear. The
// result screen is given the gold held before the reply, 1000, although the account ends at 700.
TEST_F(GachaGearReplyTest, AGradeUpStoresTheMergedGearRemovesTheMaterialsAndShowsTheResult) {
    Screens().gradeUp.SetOpen(true);
    Screens().gearPage.SetOpen(true);
    auto reply = Make<ReplyPackets::PlayerGearGradeUpResult>();
    reply->GardeUpGearDataRecord = Gear(9, 3, 102);
    reply->DeletedGearIds = {10, 11};
    reply->PlayerCurrencyDataRecords = {{Currency(kGoldId, CurrencyType::Gold, 700)}};
    Deliver(reply);

    // Guards the dereference on the following line.
    ASSERT_NE(Player().Gear()->GetById(9), nullptr);
    EXPECT_EQ(Player().Gear()->GetById(9)->DataId(), 102);
    EXPECT_EQ(Player().Gear()->GetById(10), nullptr);
    EXPECT_EQ(Player().Gear()->GetById(11), nullptr);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 700);
    EXPECT_EQ(Calls(), (Journal{"GradeUpResult.Open", "GradeUpResult.BuildOne(9; Gold=1000)",
                                "GradeUp.CompleteGradeUp", "GearPage.Refresh", "Buttons.RefreshRedDot"}))
        << "a merge leaves the stats alone";
}

// Gear 12 and 13 are added so that two merges fit into one reply: 12 and 9 survive, and 10, 11 and
// 13 are used up.
TEST_F(GachaGearReplyTest, AMergeAllShowsEveryMergedGearInReplyOrder) {
    Player().Gear()->AddOrUpdate(Gear(12, 1));
    Player().Gear()->AddOrUpdate(Gear(13, 1));
    auto reply = Make<ReplyPackets::PlayerGearGradeUpAvailableResult>();
    // 12 is deliberately listed before 9: BuildAll must show 12,9 as sent, whereas Values()
    // returns the held gear as 9, 12.
    reply->GardeUpGearDataRecords = {{Gear(12, 1, 102), Gear(9, 3, 102)}};
    reply->DeletedGearIds = {10, 11, 13};
    reply->PlayerCurrencyDataRecords = {{Currency(kGoldId, CurrencyType::Gold, 400)}};
    Deliver(reply);

    std::vector<std::int64_t> held;
    for (const PlayerGear* gear : Player().Gear()->Values())
        held.push_back(gear->Id());
    EXPECT_EQ(held, (std::vector<std::int64_t>{9, 12}));
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 400);
    // Neither the grade-up popup nor the gear page was opened, so they are missing here. The red
    // dot on the buttons comes before the lobby's, the reverse of the order after a draw.
    EXPECT_EQ(Calls(), (Journal{"GradeUpResult.Open", "GradeUpResult.BuildAll(12,9; Gold=1000)",
                                "Buttons.RefreshRedDot", "Lobby.RefreshRedDot"}));
}

// The refreshed equip record after an evolve step: a buddy place more starts the Buddy tutorial
// unless it is finished.
struct EquipRefreshCase {
    std::string name;
    // One entry for each buddy place, with 0 for an empty one. The account starts with two places,
    // so three entries mean a new place.
    std::vector<std::int64_t> places;
    bool buddyTutorialDone;
    bool tutorialQueued;
};

void PrintTo(const EquipRefreshCase& c, std::ostream* out) {
    *out << c.name;
}

class GearEquipRefreshReplyTest : public GachaGearReplyTest,
                                  public ::testing::WithParamInterface<EquipRefreshCase> {};

// What counts is the number of places, not of buddies: {201, 0, 0} queues the tutorial with one
// buddy, {201, 202} does not with two.
TEST_P(GearEquipRefreshReplyTest, QueuesTheBuddyTutorialForANewPlaceOnly) {
    const EquipRefreshCase& c = GetParam();
    // The finished tutorial has to be on the account before the reply arrives, because the reply
    // is what decides whether to queue it.
    if (c.buddyTutorialDone)
        FinishTutorial(1, "Buddy");
    auto reply = Make<ReplyPackets::PlayerGearEquipRefreshResult>();
    reply->PlayerGearEquipDataRecord = Equip(c.places);
    Deliver(reply);

    // The zeros are compared too, so empty places must be stored and not dropped.
    EXPECT_EQ(EquippedBuddyIds(), c.places);
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    // Checked before GetTuto, which takes the tutorial out of the queue.
    ASSERT_EQ(flags.HasTuto(), c.tutorialQueued);
    if (c.tutorialQueued) {
        EXPECT_EQ(flags.GetTuto(), TutorialType::Buddy);
        // Lobby.CheckNewContentsUnlock comes first and only when a tutorial was queued; the two
        // refreshes follow in both branches.
        EXPECT_EQ(Calls(),
                  (Journal{"Lobby.CheckNewContentsUnlock", "Stats.RefreshStat", "Buttons.RefreshRedDot"}));
    } else {
        EXPECT_EQ(Calls(), (Journal{"Stats.RefreshStat", "Buttons.RefreshRedDot"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, GearEquipRefreshReplyTest,
    ::testing::Values(EquipRefreshCase{"APlaceMore", {201, 0, 0}, false, true},
                      EquipRefreshCase{"APlaceMoreAfterTheTutorial", {201, 0, 0}, true, false},
                      EquipRefreshCase{"MoreBuddiesInTheSamePlaces", {201, 202}, false, false}),
    [](const ::testing::TestParamInfo<EquipRefreshCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tqv::test
