/*
 * Builds one filled reply per shop or patrol packet type, hands it to the fixture's Deliver, and
 * checks two results: the ordered journal of screen calls, and the player's currencies and
 * records. The builder functions take only a reply code, so their addresses can sit in the Cases()
 * table beside the journals they should produce. The first three tests walk that table with
 * success, refused and bare replies. The later tests deliver single replies and check exact
 * balances against amounts set with Hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenReplyFixture.h"
#include "packets/ReplyPackets/PlayerDailyShopBuyResult.h"
#include "packets/ReplyPackets/PlayerDailyShopFreeDiaResult.h"
#include "packets/ReplyPackets/PlayerPatrolCheckResult.h"
#include "packets/ReplyPackets/PlayerPatrolGetResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopBuyResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopFreeResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyByAdResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyResult.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

using ShopPatrolReplyTest = ScreenReplyFixture;

// Only the gold varies. The collection replies pass 0, and the tests that need a patrol with gold
// in it pass 900, so a replaced record is easy to tell from a kept one.
PlayerPatrolDataRecord PatrolRecord(std::int64_t gold) {
    PlayerPatrolDataRecord record;
    record.Id = 41;
    record.Chapter = 2;
    record.Gold = gold;
    return record;
}

// Fills the part that the three collection replies share. Reply must have the Exp, Level,
// PlayerPatrolDataRecord and ValuableDropResultDataRecords members, or the instantiation does not
// compile. The result is returned as the base pointer so that each instantiation has the signature
// MakeReply expects.
template <class Reply>
std::shared_ptr<ReplyPacket> PatrolCollection(ReplyCode code) {
    auto reply = Make<Reply>(code);
    reply->Exp = 1234;
    reply->Level = 6;
    reply->PlayerPatrolDataRecord = PatrolRecord(0);
    // The drop is the only source of gold in this reply: 100 held plus 700 gives the 800 checked
    // in the collection test.
    reply->ValuableDropResultDataRecords = {{GoldDrop(kGoldId, 700)}};
    return reply;
}

// Diamonds appear twice on purpose: as the new balance of 300 and as a reward of 50. This lets a
// test tell a balance that was set from one that also had the reward added.
std::shared_ptr<ReplyPacket> DailyShopBuy(ReplyCode code) {
    auto reply = Make<ReplyPackets::PlayerDailyShopBuyResult>(code);
    reply->PlayerCurrencyDataRecords = {{Currency(kDiamondId, CurrencyType::Diamond, 300)}};
    PlayerDailyShopDataRecord shop;
    shop.Id = 9;
    reply->PlayerDailyShopDataRecord = shop;
    reply->RewardDataRecords = {
        {CurrencyReward(CurrencyType::Diamond, 50), CurrencyReward(CurrencyType::Gold, 1000)}};
    return reply;
}

// Carries no currency record, unlike DailyShopBuy, so the 50 diamonds can reach the balance only
// through the reward: 500 held becomes 550.
std::shared_ptr<ReplyPacket> DailyShopFreeDia(ReplyCode code) {
    auto reply = Make<ReplyPackets::PlayerDailyShopFreeDiaResult>(code);
    PlayerDailyShopDataRecord shop;
    shop.Id = 9;
    shop.FreeDiaCount = 1;
    reply->PlayerDailyShopDataRecord = shop;
    reply->RewardDataRecords = {{CurrencyReward(CurrencyType::Diamond, 50)}};
    return reply;
}

// This packet holds a single currency record and a single reward record where the daily shop one
// holds lists, so its handling is a separate path to cover.
std::shared_ptr<ReplyPacket> PatrolGoldShopBuy(ReplyCode code) {
    auto reply = Make<ReplyPackets::PlayerPatrolGoldShopBuyResult>(code);
    reply->PlayerCurrencyDataRecord = Currency(kDiamondId, CurrencyType::Diamond, 400);
    reply->RewardDataRecord = CurrencyReward(CurrencyType::Gold, 5000);
    return reply;
}

std::shared_ptr<ReplyPacket> PatrolGoldShopFree(ReplyCode code) {
    auto reply = Make<ReplyPackets::PlayerPatrolGoldShopFreeResult>(code);
    // The first value is the claim count, which the tests read back as PatrolGoldShopFreeCount()
    // == 1.
    reply->PlayerDailyInfoDataRecord = PlayerDailyInfoDataRecord{1, 17, 0};
    reply->RewardDataRecord = CurrencyReward(CurrencyType::Gold, 2000);
    return reply;
}

std::shared_ptr<ReplyPacket> PatrolCheck(ReplyCode code) {
    auto reply = Make<ReplyPackets::PlayerPatrolCheckResult>(code);
    reply->PlayerPatrolDataRecord = PatrolRecord(900);
    return reply;
}

// Extends the shared collection reply with the two energy fields that the other collection replies
// are not given.
std::shared_ptr<ReplyPacket> PatrolImmediately(ReplyCode code) {
    auto reply = PatrolCollection<ReplyPackets::PlayerPatrolImmediatelyResult>(code);
    // The cast down is valid because the template argument above fixed the concrete type of the
    // object.
    auto& immediately = static_cast<ReplyPackets::PlayerPatrolImmediatelyResult&>(*reply);
    immediately.Energy = 12;
    // The date lies after the 1 June 2029 stamp that the collection test stores first, so a
    // changed stamp can be told from an untouched one.
    immediately.LastEnergyUpdateAt = *DateTime::FromUtc(std::chrono::year(2030) / 1 / 2);
    return reply;
}

// Sets nothing but the reply code, leaving every record at its default, to show how handling copes
// with a success that lacks its data.
template <class Reply>
std::shared_ptr<ReplyPacket> Bare(ReplyCode code) {
    return Make<Reply>(code);
}

// One row per reply type. Both journals are compared whole, so a missing, extra or swapped call
// fails the test.
struct Case {
    MakeReply make;
    MakeReply bare;  // the same reply without its records
    Journal shown;   // every screen open
    Journal hidden;  // no screen open
};

const std::vector<Case>& Cases() {
    // Built once on the first call and shared by reference. Between shown and hidden, the
    // refreshes of the shop and patrol screens and the closing of ImmediatePatrol drop out, while
    // popups that the reply itself opens stay in both. The order of the red dot calls is part of
    // the expectation: PlayerPatrolGetResult refreshes the lobby before the buttons, the shop
    // replies do it the other way round, and the two immediate forms refresh the buttons only.
    static const std::vector<Case> cases = {
        {&DailyShopBuy,
         &Bare<ReplyPackets::PlayerDailyShopBuyResult>,
         {"Shop.RefreshDaily", "RewardPopup.Open", "RewardPopup.Build(0)", "Buttons.RefreshRedDot",
          "Lobby.RefreshRedDot"},
         {"RewardPopup.Open", "RewardPopup.Build(0)", "Buttons.RefreshRedDot", "Lobby.RefreshRedDot"}},
        {&DailyShopFreeDia,
         &Bare<ReplyPackets::PlayerDailyShopFreeDiaResult>,
         {"Shop.RefreshDaily", "RewardPopup.Open", "RewardPopup.Build(0)", "Buttons.RefreshRedDot",
          "Lobby.RefreshRedDot"},
         {"RewardPopup.Open", "RewardPopup.Build(0)", "Buttons.RefreshRedDot", "Lobby.RefreshRedDot"}},
        {&PatrolGoldShopBuy,
         &Bare<ReplyPackets::PlayerPatrolGoldShopBuyResult>,
         {"RewardPopup.Open", "RewardPopup.Build(0)", "Buttons.RefreshRedDot", "Lobby.RefreshRedDot"},
         {"RewardPopup.Open", "RewardPopup.Build(0)", "Buttons.RefreshRedDot", "Lobby.RefreshRedDot"}},
        {&PatrolGoldShopFree,
         &Bare<ReplyPackets::PlayerPatrolGoldShopFreeResult>,
         {"Shop.RefreshGold", "RewardPopup.Open", "RewardPopup.Build(0)", "Buttons.RefreshRedDot",
          "Lobby.RefreshRedDot"},
         {"RewardPopup.Open", "RewardPopup.Build(0)", "Buttons.RefreshRedDot", "Lobby.RefreshRedDot"}},
        {&PatrolCheck,
         &Bare<ReplyPackets::PlayerPatrolCheckResult>,
         {"Patrol.Open", "Lobby.RefreshRedDot"},
         {"Patrol.Open", "Lobby.RefreshRedDot"}},
        {&PatrolCollection<ReplyPackets::PlayerPatrolGetResult>,
         &Bare<ReplyPackets::PlayerPatrolGetResult>,
         {"Patrol.Refresh", "PatrolResult.Build(1001)", "PatrolResult.Open", "Lobby.RefreshRedDot",
          "Buttons.RefreshRedDot"},
         {"PatrolResult.Build(1001)", "PatrolResult.Open", "Lobby.RefreshRedDot", "Buttons.RefreshRedDot"}},
        {&PatrolCollection<ReplyPackets::PlayerPatrolImmediatelyByAdResult>,
         &Bare<ReplyPackets::PlayerPatrolImmediatelyByAdResult>,
         {"ImmediatePatrol.Close", "Patrol.Refresh", "PatrolResult.Build(1001)", "PatrolResult.Open",
          "Buttons.RefreshRedDot"},
         {"PatrolResult.Build(1001)", "PatrolResult.Open", "Buttons.RefreshRedDot"}},
        {&PatrolImmediately,
         &Bare<ReplyPackets::PlayerPatrolImmediatelyResult>,
         {"ImmediatePatrol.Close", "Patrol.Refresh", "PatrolResult.Build(1001)", "PatrolResult.Open",
          "Buttons.RefreshRedDot"},
         {"PatrolResult.Build(1001)", "PatrolResult.Open", "Buttons.RefreshRedDot"}},
    };
    return cases;
}

TEST_F(ShopPatrolReplyTest, EachReplyDrivesItsScreensInOrderAndSkipsTheClosedOnes) {
    for (const Case& c : Cases()) {
        // This reply is built just to read its class name for the failure message; each pass below
        // delivers a fresh one.
        const std::string reply(c.make(ReplyCode::Success)->ClassName());
        for (const bool open : {true, false}) {
            // Set again for every pass because handling a reply opens and closes screens itself,
            // such as ImmediatePatrol. The journal is cleared afterwards, so it holds only what
            // the next delivery adds.
            Screens().SetAllOpen(open);
            Calls().clear();
            Deliver(c.make(ReplyCode::Success));
            EXPECT_EQ(Calls(), open ? c.shown : c.hidden)
                << reply << (open ? " with screens open" : " closed");
        }
    }
}

// The refused replies carry the same full records as the successful ones, so any record applied
// despite the code would show up in the balances or values checked at the end.
TEST_F(ShopPatrolReplyTest, ARefusedReplyChangesNothingAndCallsNoScreen) {
    Hold(CurrencyType::Gold, 100);
    Hold(CurrencyType::Diamond, 500);
    Screens().SetAllOpen(true);
    for (const Case& c : Cases()) {
        auto refused = c.make(ReplyCode::FailedNotEnoughCurrency);
        Deliver(refused);
        EXPECT_TRUE(Calls().empty()) << refused->ClassName();
        // Keeps one failing reply from making every later one in the loop fail as well.
        Calls().clear();
    }
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 100);
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 500);
    // Nothing in this test stores these records beforehand, so null values and level 0 are the
    // starting state.
    EXPECT_EQ(Player().DailyShop()->Value(), nullptr);
    EXPECT_EQ(Player().DailyInfo()->Value(), nullptr);
    EXPECT_EQ(Player().Patrol()->Value(), nullptr);
    EXPECT_EQ(Player().Spec()->Level(), 0);
}

TEST_F(ShopPatrolReplyTest, ASuccessWithoutItsRecordsAppliesWhatItHasAndLaterRepliesStillApply) {
    Hold(CurrencyType::Gold, 100);
    Screens().SetAllOpen(true);
    for (const Case& c : Cases())
        Network().Receiveds().push_back({0, c.bare(ReplyCode::Success)});
    // The bare replies were put straight into the received list without a Deliver of their own.
    // The filled reply comes after them, and 100 + 2000 = 2100 holds only if none of them changed
    // the gold or stopped the handling.
    Deliver(PatrolGoldShopFree(ReplyCode::Success));
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 2100);
}

TEST_F(ShopPatrolReplyTest, ADailyShopPurchaseSkipsTheSpentCurrencyAmongItsRewards) {
    Hold(CurrencyType::Gold, 100);
    Hold(CurrencyType::Diamond, 500);
    Deliver(DailyShopBuy(ReplyCode::Success));

    // The currency record sets diamonds to 300 and the diamond reward is left out, since that
    // balance already includes it. Gold has no currency record here, so its reward is added: 100 +
    // 1000 = 1100.
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 300) << "the reply's balance, not 350";
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 1100);
    ASSERT_NE(Player().DailyShop()->Value(), nullptr);
    EXPECT_EQ(Player().DailyShop()->Value()->Id(), 9);
    EXPECT_EQ(Screens().rewardPopup.rewards.size(), 2u) << "the popup shows every reward bought";
}

TEST_F(ShopPatrolReplyTest, TheFreeDiamondsAreAddedToTheBalance) {
    Hold(CurrencyType::Diamond, 500);
    Deliver(DailyShopFreeDia(ReplyCode::Success));

    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 550);
    ASSERT_NE(Player().DailyShop()->Value(), nullptr);
}

TEST_F(ShopPatrolReplyTest, APatrolGoldPurchaseShowsItsOneRewardAndSkipsOnlyTheSpentCurrency) {
    // The gold and diamond fields are the balances expected after the purchase, not amounts to
    // add.
    struct Purchase {
        const char* what;
        RewardDataRecord reward;
        std::int64_t gold;
        std::int64_t diamond;
    };
    const Purchase purchases[] = {
        {"gold for diamonds", CurrencyReward(CurrencyType::Gold, 5000), 5100, 400},
        {"diamonds granted in the spent currency", CurrencyReward(CurrencyType::Diamond, 70), 100, 400},
    };
    for (const Purchase& p : purchases) {
        // Both balances are set anew for each purchase; otherwise the second would start from the
        // 5100 gold the first one left.
        Hold(CurrencyType::Gold, 100);
        Hold(CurrencyType::Diamond, 500);
        auto reply = Make<ReplyPackets::PlayerPatrolGoldShopBuyResult>();
        reply->PlayerCurrencyDataRecord = Currency(kDiamondId, CurrencyType::Diamond, 400);
        reply->RewardDataRecord = p.reward;
        Deliver(reply);

        EXPECT_EQ(AmountOf(CurrencyType::Gold), p.gold) << p.what;
        EXPECT_EQ(AmountOf(CurrencyType::Diamond), p.diamond) << p.what;
        // The reward reaches the popup even when it is in the spent currency and is not added to
        // the balance.
        EXPECT_EQ(Screens().rewardPopup.rewards, std::vector<RewardDataRecord>{p.reward}) << p.what;
    }
}

TEST_F(ShopPatrolReplyTest, TheFreePatrolGoldCountsTheClaimAndAddsTheGold) {
    Hold(CurrencyType::Gold, 100);
    Deliver(PatrolGoldShopFree(ReplyCode::Success));

    ASSERT_NE(Player().DailyInfo()->Value(), nullptr);
    EXPECT_EQ(Player().DailyInfo()->Value()->PatrolGoldShopFreeCount(), 1);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 2100);
}

TEST_F(ShopPatrolReplyTest, ACollectedPatrolSetsExpLevelPatrolAndDropsAndOnlyTheEnergyFormSpendsEnergy) {
    struct Collection {
        const char* reply;
        MakeReply make;
        bool spendsEnergy;
    };
    const Collection collections[] = {
        {"PlayerPatrolGetResult", &PatrolCollection<ReplyPackets::PlayerPatrolGetResult>, false},
        {"PlayerPatrolImmediatelyByAdResult",
         &PatrolCollection<ReplyPackets::PlayerPatrolImmediatelyByAdResult>, false},
        {"PlayerPatrolImmediatelyResult", &PatrolImmediately, true},
    };
    const DateTime before = *DateTime::FromUtc(std::chrono::year(2029) / 6 / 1);
    for (const Collection& c : collections) {
        // Energy, stamp, patrol and gold are seeded on each pass, so every form starts from the
        // same state and one that leaves energy alone can be seen to keep 30 and the old stamp.
        Player().Spec()->HandleEnergyUpdated(30, before);
        Player().Patrol()->AddOrUpdate(PatrolRecord(900));
        Hold(CurrencyType::Gold, 100);
        Deliver(c.make(ReplyCode::Success));

        EXPECT_EQ(Player().Spec()->Exp(), 1234) << c.reply;
        EXPECT_EQ(Player().Spec()->Level(), 6) << c.reply;
        // The seeded 900 must be gone: the reply's record replaces the held one, and the gold
        // gained comes from the drop list rather than from this field.
        EXPECT_EQ(Player().Patrol()->Value()->Gold(), 0) << c.reply;
        EXPECT_EQ(AmountOf(CurrencyType::Gold), 800) << c.reply;
        EXPECT_EQ(Player().Spec()->Value()->Energy, c.spendsEnergy ? 12 : 30) << c.reply;
        EXPECT_EQ(Player().Spec()->LastEnergyUpdatedAt(),
                  c.spendsEnergy ? *DateTime::FromUtc(std::chrono::year(2030) / 1 / 2) : before)
            << c.reply;
    }
}

// The test opens no screen itself, so the open popup has to come from the reply.
TEST_F(ShopPatrolReplyTest, ThePatrolCheckHoldsTheRecordAndOpensThePatrolPopup) {
    Deliver(PatrolCheck(ReplyCode::Success));

    ASSERT_NE(Player().Patrol()->Value(), nullptr);
    EXPECT_EQ(Player().Patrol()->Value()->Gold(), 900);
    EXPECT_TRUE(Screens().patrol.IsOpen());
}

}  // namespace
}  // namespace tqv::test
