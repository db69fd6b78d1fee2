/*
 * Plays the daily shop, the free diamond and patrol gold offers and the evolve steps through
 * requests to a dev TestServer, and checks replies and stored state against the tables that server
 * has loaded. TestAccount sends the requests and sets balances with cheats. Its State signs in
 * again and swaps the token, so what it returns is what the server has stored. Refusals are
 * checked by comparing State before and after, while daily limits and cool-downs are reached by
 * moving the server's clock.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "AccountDay.h"
#include "TestAccount.h"
#include "TestServer.h"
#include "data/DataManager.h"
#include "packets/CheatReplyPackets/CheatDailyShopFreeDiaTimeResult.h"
#include "packets/CheatReplyPackets/CheatDailyShopRenewResult.h"
#include "packets/CheatReplyPackets/CheatEvolveAtDataResult.h"
#include "packets/CheatReplyPackets/CheatEvolveClearResult.h"
#include "packets/CheatRequestPackets/CheatDailyShopFreeDiaTime.h"
#include "packets/CheatRequestPackets/CheatDailyShopRenew.h"
#include "packets/CheatRequestPackets/CheatEvolveAtData.h"
#include "packets/CheatRequestPackets/CheatEvolveClear.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/PlayerDailyShopBuyResult.h"
#include "packets/ReplyPackets/PlayerDailyShopFreeDiaResult.h"
#include "packets/ReplyPackets/PlayerEvolveResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopBuyResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopFreeResult.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/PlayerDailyShopBuy.h"
#include "packets/RequestPackets/PlayerDailyShopFreeDia.h"
#include "packets/RequestPackets/PlayerEvolve.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopBuy.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopFree.h"

namespace tqv::server::test {
namespace {

class ShopEvolveRules : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so account has already tried to sign in by the time
    // this check reports a server that did not start.
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    // Expected prices, rewards and limits are read from the running server's content, so most
    // checks follow the tables when their numbers change.
    const DataManager& Tables() { return server.Server().Content().Tables(); }

    // Moves the clock to a minute past the next day's start; signs in again unless told not to.
    void NextDay(bool relogin = true) {
        // At 10:30, for example, the next day starts in 13 hours 30 minutes, so the clock moves 13
        // hours 31 minutes.
        server.Advance(AccountDay::NextDayStart(server.Now()) - server.Now() + std::chrono::minutes(1));
        if (relogin)
            account.Relogin();
    }

    // The index is the offer's position in the line-up, counted from 0, and not its data id.
    ReplyCode Buy(int index) {
        RequestPackets::PlayerDailyShopBuy buy;
        buy.Index = index;
        return account.Send<ReplyPackets::PlayerDailyShopBuyResult>(buy)->ReplyCode;
    }
    std::unique_ptr<ReplyPackets::PlayerDailyShopFreeDiaResult> FreeDia() {
        return account.Send<ReplyPackets::PlayerDailyShopFreeDiaResult>(
            RequestPackets::PlayerDailyShopFreeDia{});
    }
    std::unique_ptr<ReplyPackets::PlayerPatrolGoldShopBuyResult> BuyGold(int gameShopDataId) {
        RequestPackets::PlayerPatrolGoldShopBuy buy;
        buy.GameShopDataId = gameShopDataId;
        return account.Send<ReplyPackets::PlayerPatrolGoldShopBuyResult>(buy);
    }
    std::unique_ptr<ReplyPackets::PlayerEvolveResult> Evolve(int evolveDataId) {
        RequestPackets::PlayerEvolve evolve;
        evolve.EvolveDataId = evolveDataId;
        return account.Send<ReplyPackets::PlayerEvolveResult>(evolve);
    }

    TestServer server{{.dev = true}};
    // Must stay declared after server: members are built in order of declaration, and this
    // constructor signs in through the server and keeps a reference to it.
    TestAccount account{server, "shopper"};
};

TEST_F(ShopEvolveRules, TheDailyLineUpIsKeptForTheDayAndRenewedAfter) {
    const AccountState first = account.State();
    ASSERT_TRUE(first.dailyShop && first.dailyShop->DailyShopProducts);
    // Refers into first, which is a snapshot, so later purchases and logins do not change it.
    const std::vector<DailyShopProduct>& products = *first.dailyShop->DailyShopProducts;
    // One offer of each slot, slots ascending.
    std::vector<int> slots;
    for (const DailyShopProduct& product : products) {
        const DailyShopData* row = Tables().DailyShop().GetByDataId(product.DailyShopDataId);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(product.IsBuy);
        slots.push_back(row->SlotIndex);
    }
    // Position i thus holds slot i + 1, which other tests rely on when they take products[1] as
    // slot 2.
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(first.dailyShop->UntilAt, AccountDay::NextDayStart(server.Now()));
    EXPECT_EQ(first.dailyShop->Id, first.dailyShop->PlayerId);

    account.Set(CurrencyType::Diamond, 10'000);
    // The purchase and the free claim below leave a bought mark and a count of 1, so the renewal
    // has something to clear.
    ASSERT_EQ(Buy(0), ReplyCode::Success);
    ASSERT_EQ(FreeDia()->ReplyCode, ReplyCode::Success);
    server.Advance(std::chrono::hours(13));
    // Still the same day: the ping leaves the shop as it is.
    const auto samePing = account.Send<ReplyPackets::PingResult>(RequestPackets::Ping{});
    EXPECT_FALSE(samePing->PlayerDailyShopDataRecord);
    // Reading the state signs in again, so this also shows that a login on the same day keeps the
    // bought mark.
    EXPECT_TRUE(account.State().dailyShop->DailyShopProducts->front().IsBuy);

    // A client signed in across midnight learns of the new line-up from its ping.
    NextDay(false);
    // The token dates from the sign-in inside State above, so it is still live after midnight.
    // This ping is the new day's first request, and no login has renewed the shop before it.
    const auto nextPing = account.Send<ReplyPackets::PingResult>(RequestPackets::Ping{});
    ASSERT_TRUE(nextPing->PlayerDailyShopDataRecord);
    const PlayerDailyShopDataRecord& renewed = *nextPing->PlayerDailyShopDataRecord;
    EXPECT_EQ(renewed.UntilAt, AccountDay::NextDayStart(server.Now()));
    EXPECT_EQ(renewed.FreeDiaCount, 0);
    EXPECT_EQ(renewed.DailyShopProducts->size(), 6u);
    EXPECT_TRUE(std::ranges::none_of(*renewed.DailyShopProducts, &DailyShopProduct::IsBuy));
    // The login returns the same record as the ping, so the renewed line-up was stored and is not
    // drawn again.
    EXPECT_EQ(account.State().dailyShop, renewed);
}

TEST_F(ShopEvolveRules, EachOfferIsBoughtOnceAtItsPriceAndGivesWhatTheClientHolds) {
    // Copied out, because the state it comes from is a temporary that ends with this statement.
    const std::vector<DailyShopProduct> products = *account.State().dailyShop->DailyShopProducts;
    for (std::size_t index = 0; index < products.size(); ++index) {
        const DailyShopData& row = *Tables().DailyShop().GetByDataId(products[index].DailyShopDataId);
        SCOPED_TRACE(row.Id);
        // Three more than the price makes the charge visible: at a price of 100 the balance is 103
        // and must end at 3.
        account.Set(row.CostCurrencyType, row.CostValue + 3);
        RequestPackets::PlayerDailyShopBuy buy;
        buy.Index = static_cast<int>(index);
        const auto reply = account.Send<ReplyPackets::PlayerDailyShopBuyResult>(buy);
        ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
        ASSERT_EQ(reply->PlayerCurrencyDataRecords->size(), 1u);
        EXPECT_EQ(reply->PlayerCurrencyDataRecords->front().CurrencyType, row.CostCurrencyType);
        EXPECT_EQ(reply->PlayerCurrencyDataRecords->front().Amount, 3);
        EXPECT_TRUE(reply->PlayerDailyShopDataRecord->DailyShopProducts->at(index).IsBuy);
        ASSERT_FALSE(reply->RewardDataRecords->empty());
        for (const RewardDataRecord& reward : *reply->RewardDataRecords) {
            // A box arrives opened.
            EXPECT_NE(reward.DataType, DataType::ValuableDrop);
            // A box's contents cannot be told from its row, so only the other rows are compared by
            // type and id.
            if (row.DataType != DataType::ValuableDrop) {
                EXPECT_EQ(reward.DataType, row.DataType);
                EXPECT_EQ(reward.DataId, row.DataId);
            }
        }
        // Where the price is above 3 the balance would not cover it either, so this code shows
        // that the bought mark is checked before the money.
        EXPECT_EQ(Buy(static_cast<int>(index)), ReplyCode::FailedMaxCount);
        EXPECT_EQ(account.Balance(row.CostCurrencyType), 3);
    }
    const AccountState after = account.State();
    EXPECT_TRUE(std::ranges::all_of(*after.dailyShop->DailyShopProducts, &DailyShopProduct::IsBuy));
}

TEST_F(ShopEvolveRules, RefusedPurchasesChangeNothing) {
    const std::vector<DailyShopProduct> products = *account.State().dailyShop->DailyShopProducts;
    // Slot 2 costs gold, slot 1 diamonds.
    const DailyShopData& goldRow = *Tables().DailyShop().GetByDataId(products[1].DailyShopDataId);
    ASSERT_EQ(goldRow.CostCurrencyType, CurrencyType::Gold);
    // One below the price is the tightest shortfall, so a comparison that is off by one would let
    // the purchase through.
    account.Set(CurrencyType::Gold, goldRow.CostValue - 1);
    // Too few diamonds for gold offer 2, which the last case tries to buy.
    account.Set(CurrencyType::Diamond, 39);
    // Taken after the balances are set, so that only the refused requests lie between the two
    // snapshots.
    const AccountState before = account.State();

    RequestPackets::PlayerPatrolGoldShopBuy freeRow;
    freeRow.GameShopDataId = Tables().Setting().PatrolGoldShopFreeDataId();
    struct Case {
        const char* name;
        ReplyCode code;
        ReplyCode expected;
    };
    // The requests are sent while this array is being filled, in the order listed, and all six are
    // done before the first code is checked. Being short of gold has a code of its own, while
    // being short of diamonds gives the general currency code.
    const Case cases[] = {
        {"index below 0", Buy(-1), ReplyCode::FailedInvalid},
        {"index past the line-up", Buy(static_cast<int>(products.size())), ReplyCode::FailedInvalid},
        {"gold short by one", Buy(1), ReplyCode::FailedNotEnoughGold},
        {"unknown gold offer", BuyGold(99)->ReplyCode, ReplyCode::FailedNoData},
        {"the free gold offer bought", BuyGold(freeRow.GameShopDataId)->ReplyCode, ReplyCode::FailedInvalid},
        {"diamonds short for gold", BuyGold(2)->ReplyCode, ReplyCode::FailedNotEnoughCurrency},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.code, c.expected);
    }
    // One comparison covers all six refusals; a change made by any of them would show here.
    EXPECT_EQ(account.State(), before);
}

TEST_F(ShopEvolveRules, FreeDiamondsGoFreeThenByAdvertThenAfterTheCoolDown) {
    const SettingDataManager& settings = Tables().Setting();
    const auto coolDown = std::chrono::minutes(settings.DailyShopFreeDiaCoolTimeMinutes());
    const std::int64_t start = account.Balance(CurrencyType::Diamond);
    const int amount = settings.DailyShopFreeDiaAmount();

    // The first two claims are one minute apart and both succeed, so the cool-down does not apply
    // between them.
    for (int count = 1; count <= 2; ++count) {
        const auto reply = FreeDia();
        ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
        EXPECT_EQ(reply->PlayerDailyShopDataRecord->FreeDiaCount, count);
        EXPECT_EQ(reply->PlayerDailyShopDataRecord->LastFreeDiaAt, server.Now());
        ASSERT_EQ(reply->RewardDataRecords->size(), 1u);
        EXPECT_EQ(reply->RewardDataRecords->front().DataType, DataType::Currency);
        EXPECT_EQ(reply->RewardDataRecords->front().RewardCount, amount);
        server.Advance(std::chrono::minutes(1));
    }
    // The third waits for the cool-down since the second.
    server.Advance(coolDown - std::chrono::minutes(2));
    // With a cool-down of 60 minutes, the claims fell at minutes 0 and 1 and the clock now stands
    // at minute 60, so 59 minutes have passed since the second: one too few.
    const AccountState waiting = account.State();
    EXPECT_EQ(FreeDia()->ReplyCode, ReplyCode::FailedCoolTime);
    EXPECT_EQ(account.State(), waiting);
    server.Advance(std::chrono::minutes(1));
    // The full cool-down has now passed to the minute, and that is enough.
    ASSERT_EQ(FreeDia()->ReplyCode, ReplyCode::Success);
    server.Advance(coolDown);
    // Another whole cool-down has passed, so this refusal comes from the limit of three a day and
    // not from the wait.
    EXPECT_EQ(FreeDia()->ReplyCode, ReplyCode::FailedMaxCount);
    // Three grants in all: neither the early claim nor the fourth added diamonds.
    EXPECT_EQ(account.Balance(CurrencyType::Diamond), start + 3 * amount);

    NextDay();
    const auto nextDay = FreeDia();
    ASSERT_EQ(nextDay->ReplyCode, ReplyCode::Success);
    // A count of 1 rather than 4 shows that the day's change started the count again.
    EXPECT_EQ(nextDay->PlayerDailyShopDataRecord->FreeDiaCount, 1);
}

TEST_F(ShopEvolveRules, PatrolGoldIsTheOfferHoursOfTheChapterGold) {
    const GameShopData& row = *Tables().GameShop().GetByDataId(2);
    // The hourly rate depends on the chapter the account patrols, so the chapter is taken from its
    // stored patrol record.
    const ChapterData& chapter =
        *Tables().Chapter().GetByChapter(account.Relogin()->PlayerPatrolDataRecord->Chapter);
    // Set returns the balance the server reports, which is the base for the sum at the end.
    const std::int64_t gold = account.Set(CurrencyType::Gold, 100);
    // Exactly the price, so the purchase must succeed and leave 0.
    account.Set(row.CostCurrencyType, row.CostCurrencyValue);
    const auto reply = BuyGold(row.Id);
    ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(reply->PlayerCurrencyDataRecord->CurrencyType, row.CostCurrencyType);
    EXPECT_EQ(reply->PlayerCurrencyDataRecord->Amount, 0);
    EXPECT_EQ(reply->RewardDataRecord->DataType, DataType::Currency);
    // The reward names the currency by its row id in the currency table, not by the enum value.
    EXPECT_EQ(reply->RewardDataRecord->DataId, Tables().Currency().GetByCurrencyType(CurrencyType::Gold)->Id);
    // An offer of 3 hours at 200 gold an hour gives 600, which takes the balance from 100 to 700.
    EXPECT_EQ(reply->RewardDataRecord->RewardCount, row.ProductAmount * chapter.PatrolGoldPerHour);
    EXPECT_EQ(account.Balance(CurrencyType::Gold), gold + row.ProductAmount * chapter.PatrolGoldPerHour);
}

TEST_F(ShopEvolveRules, FreePatrolGoldIsTakenTwiceADay) {
    // The free offer's row is found through the settings; its id is the one that the buying
    // request refuses.
    const GameShopData& row = *Tables().GameShop().GetByDataId(Tables().Setting().PatrolGoldShopFreeDataId());
    // Uses the chapter 1 rate, as this account has played no chapter.
    const std::int64_t perHour = Tables().Chapter().GetByChapter(1)->PatrolGoldPerHour;
    const std::int64_t gold = account.Balance(CurrencyType::Gold);
    for (int count = 1; count <= 2; ++count) {
        const auto reply = account.Send<ReplyPackets::PlayerPatrolGoldShopFreeResult>(
            RequestPackets::PlayerPatrolGoldShopFree{});
        ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
        EXPECT_EQ(reply->PlayerDailyInfoDataRecord->PatrolGoldShopFreeCount, count);
        EXPECT_EQ(reply->RewardDataRecord->RewardCount, row.ProductAmount * perHour);
    }
    const AccountState taken = account.State();
    EXPECT_EQ(taken.dailyInfo->PatrolGoldShopFreeCount, 2);
    EXPECT_EQ(
        account
            .Send<ReplyPackets::PlayerPatrolGoldShopFreeResult>(RequestPackets::PlayerPatrolGoldShopFree{})
            ->ReplyCode,
        ReplyCode::FailedMaxCount);
    // The refused third claim left both the counter and the gold as they were.
    EXPECT_EQ(account.State(), taken);
    EXPECT_EQ(account.Balance(CurrencyType::Gold), gold + 2 * row.ProductAmount * perHour);

    NextDay();
    // The login after midnight already shows 0, before any claim of the new day.
    EXPECT_EQ(account.State().dailyInfo->PatrolGoldShopFreeCount, 0);
    EXPECT_EQ(
        account
            .Send<ReplyPackets::PlayerPatrolGoldShopFreeResult>(RequestPackets::PlayerPatrolGoldShopFree{})
            ->PlayerDailyInfoDataRecord->PatrolGoldShopFreeCount,
        1);
}

TEST_F(ShopEvolveRules, EvolveStepsAreTakenInOrderOnceEach) {
    const EvolveData& firstStep = *Tables().Evolve().GetByDataId(1);
    // Five more than the cost, so that the charge can be read from what is left.
    account.Set(CurrencyType::Gold, firstStep.GoldCost + 5);
    // Stones are supplied so that the refusals on the stone track below cannot come from a lack of
    // them. Step 1 must not touch them, which is why its reply lists one currency only.
    account.Set(CurrencyType::PotentialStone, 1000);
    const auto taken = Evolve(1);
    ASSERT_EQ(taken->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(taken->PlayerEvoloveDataRecord->DataId, 1);
    ASSERT_EQ(taken->CurrencyDataRecords->size(), 1u);
    EXPECT_EQ(taken->CurrencyDataRecords->front().CurrencyType, CurrencyType::Gold);
    EXPECT_EQ(taken->CurrencyDataRecords->front().Amount, 5);
    const AccountState after = account.State();
    ASSERT_EQ(after.evolves->size(), 1u);
    EXPECT_EQ(after.evolves->front(), *taken->PlayerEvoloveDataRecord);

    // Enough gold that the refusals below should turn on order and level, not on price.
    account.Set(CurrencyType::Gold, 1'000'000);
    const AccountState before = account.State();
    struct Case {
        int evolveDataId;
        ReplyCode expected;
    };
    // The account is at level 1: step 2 of the gold track needs level 2, the stone track level 5.
    for (const Case& c :
         {Case{1, ReplyCode::FailedAlreadyExist}, Case{3, ReplyCode::FailedNotEnoughCondition},
          Case{2, ReplyCode::FailedMinLevel}, Case{101, ReplyCode::FailedMinLevel},
          Case{102, ReplyCode::FailedNotEnoughCondition}, Case{999, ReplyCode::FailedNoData}}) {
        SCOPED_TRACE(c.evolveDataId);
        // Steps 2 and 101 come next in their tracks and fail on level alone. Step 102 skips 101
        // and is also above the account's level, yet the answer names the missing step, so order
        // is checked before level.
        EXPECT_EQ(Evolve(c.evolveDataId)->ReplyCode, c.expected);
    }
    EXPECT_EQ(account.State(), before);

    // Needs an account of its own, as the first one has taken step 1 and would be told that it
    // already exists.
    TestAccount poor{server, "poor"};
    poor.Set(CurrencyType::Gold, firstStep.GoldCost - 1);
    const AccountState poorBefore = poor.State();
    // Built by hand because the Evolve helper sends from the fixture's account.
    RequestPackets::PlayerEvolve first;
    first.EvolveDataId = 1;
    EXPECT_EQ(poor.Send<ReplyPackets::PlayerEvolveResult>(first)->ReplyCode, ReplyCode::FailedNotEnoughGold);
    EXPECT_EQ(poor.State(), poorBefore);
}

TEST_F(ShopEvolveRules, EvolveCheatsTakeATrackUpToAStepAndClearIt) {
    CheatRequestPackets::CheatEvolveAtData at;
    // Step 5 brings in steps 1 to 5 of its own track and none of the stone track. No gold or level
    // is set up first, though step 2 normally needs level 2.
    at.EvolveDataId = 5;
    const auto reply = account.Send<CheatReplyPackets::CheatEvolveAtDataResult>(at);
    ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
    std::vector<int> ids;
    for (const PlayerEvoloveDataRecord& record : *reply->PlayerEvolveDataRecords)
        ids.push_back(record.DataId);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    // Compares with a fresh login, so the cheat's steps are stored and not merely listed in its
    // reply.
    EXPECT_EQ(account.State().evolves, reply->PlayerEvolveDataRecords);
    at.EvolveDataId = 999;
    EXPECT_EQ(account.Send<CheatReplyPackets::CheatEvolveAtDataResult>(at)->ReplyCode,
              ReplyCode::FailedNoData);

    ASSERT_EQ(
        account.Send<CheatReplyPackets::CheatEvolveClearResult>(CheatRequestPackets::CheatEvolveClear{})
            ->ReplyCode,
        ReplyCode::Success);
    // After clearing, the login still sends the list, only with nothing in it.
    EXPECT_TRUE(account.State().evolves->empty());
}

TEST_F(ShopEvolveRules, DailyShopCheatsRenewAndMoveTheFreeDiamondClock) {
    account.Set(CurrencyType::Diamond, 10'000);
    ASSERT_EQ(Buy(0), ReplyCode::Success);
    CheatRequestPackets::CheatDailyShopRenew renew;
    // With OnlyState set, the bought marks are cleared; the login below must return the same
    // record as this reply.
    renew.OnlyState = true;
    const auto state = account.Send<CheatReplyPackets::CheatDailyShopRenewResult>(renew);
    ASSERT_EQ(state->ReplyCode, ReplyCode::Success);
    EXPECT_TRUE(
        std::ranges::none_of(*state->PlayerDailyShopDataRecord->DailyShopProducts, &DailyShopProduct::IsBuy));
    EXPECT_EQ(account.State().dailyShop, state->PlayerDailyShopDataRecord);
    // Offer 0 can be bought again, which shows that its mark is really gone, and it leaves a new
    // mark for the second renewal to clear.
    ASSERT_EQ(Buy(0), ReplyCode::Success);
    renew.OnlyState = false;
    const auto lineUp = account.Send<CheatReplyPackets::CheatDailyShopRenewResult>(renew);
    // Only the size and the marks are checked, as nothing here requires the new offers to differ
    // from the old.
    EXPECT_EQ(lineUp->PlayerDailyShopDataRecord->DailyShopProducts->size(), 6u);
    EXPECT_TRUE(std::ranges::none_of(*lineUp->PlayerDailyShopDataRecord->DailyShopProducts,
                                     &DailyShopProduct::IsBuy));

    ASSERT_EQ(FreeDia()->ReplyCode, ReplyCode::Success);
    ASSERT_EQ(FreeDia()->ReplyCode, ReplyCode::Success);
    // The clock has not moved since the second claim, so the whole cool-down is still ahead.
    EXPECT_EQ(FreeDia()->ReplyCode, ReplyCode::FailedCoolTime);
    CheatRequestPackets::CheatDailyShopFreeDiaTime back;
    // The setting is in minutes and the cheat takes seconds: 60 minutes become 3600.
    back.Seconds = Tables().Setting().DailyShopFreeDiaCoolTimeMinutes() * 60;
    const auto moved = account.Send<CheatReplyPackets::CheatDailyShopFreeDiaTimeResult>(back);
    ASSERT_EQ(moved->ReplyCode, ReplyCode::Success);
    // The last claim was made at the current time, so moving it back by the whole cool-down puts
    // it exactly that far in the past, and the third claim is allowed without advancing the clock.
    EXPECT_EQ(moved->PlayerDailyShopDataRecord->LastFreeDiaAt,
              server.Now() - std::chrono::seconds(back.Seconds));
    EXPECT_EQ(FreeDia()->ReplyCode, ReplyCode::Success);
}

}  // namespace
}  // namespace tqv::server::test
