/*
 * Checks, over real requests to an in-process test server, how account-level tracks and period
 * products hand out their rewards. Each test drives one account through claims that should succeed
 * or be refused, compares balances with amounts read from the server's own data tables, then logs
 * in again to see what was stored. Cheat requests grant products and shift their dates, which is
 * why the server runs in dev mode. Time moves only where a test advances the server clock, so day
 * limits are tested by exact jumps across midnight.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "TestAccount.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResetResult.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductExpiredDayResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductRewardDayResult.h"
#include "packets/CheatRequestPackets/CheatAccountLevelProduct.h"
#include "packets/CheatRequestPackets/CheatAccountLevelProductReset.h"
#include "packets/CheatRequestPackets/CheatPeriodProduct.h"
#include "packets/CheatRequestPackets/CheatPeriodProductExpiredDay.h"
#include "packets/CheatRequestPackets/CheatPeriodProductRewardDay.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardFreeResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardNormalResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardPremiumResult.h"
#include "packets/ReplyPackets/PlayerPeriodProductDailyRewardResult.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardFree.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardNormal.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardPremium.h"
#include "packets/RequestPackets/PlayerPeriodProductDailyReward.h"

namespace tqv::server::test {
namespace {

using namespace std::chrono_literals;

// Midnight at the start of the server's first day, not the moment the clock starts at. Period
// products are dated from it.
const DateTime kToday = *DateTime::FromUtc(std::chrono::year(2024) / 5 / 1);

class ProductRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    const DataManager& Tables() { return player.Tables(); }

    // Rewards of the account-level tracks are named by the reward row of their level.
    std::unique_ptr<ReplyPackets::PlayerAccountLevelRewardFreeResult> Free(int rewardDataId) {
        // The field wants the id of the level's reward row, not the id of a product, although its
        // name suggests the latter. The two other tracks fill theirs the same way.
        RequestPackets::PlayerAccountLevelRewardFree claim;
        claim.AccountLevelProductDataId = rewardDataId;
        return player.Send<ReplyPackets::PlayerAccountLevelRewardFreeResult>(claim);
    }

    std::unique_ptr<ReplyPackets::PlayerAccountLevelRewardNormalResult> Normal(int rewardDataId) {
        RequestPackets::PlayerAccountLevelRewardNormal claim;
        claim.AccountLevelProductDataId = rewardDataId;
        return player.Send<ReplyPackets::PlayerAccountLevelRewardNormalResult>(claim);
    }

    std::unique_ptr<ReplyPackets::PlayerAccountLevelRewardPremiumResult> Premium(int rewardDataId) {
        RequestPackets::PlayerAccountLevelRewardPremium claim;
        claim.AccountLevelProductDataId = rewardDataId;
        return player.Send<ReplyPackets::PlayerAccountLevelRewardPremiumResult>(claim);
    }

    // Grants the product itself, which opens its track. It takes a product row id, unlike the
    // claims above, which take reward row ids.
    ReplyCode GiveLevelProduct(int productDataId) {
        CheatRequestPackets::CheatAccountLevelProduct give;
        give.AccountLevelProductDataId = productDataId;
        return player.Send<CheatReplyPackets::CheatAccountLevelProductResult>(give)->ReplyCode;
    }

    std::unique_ptr<ReplyPackets::PlayerPeriodProductDailyRewardResult> Daily(int productDataId) {
        RequestPackets::PlayerPeriodProductDailyReward claim;
        claim.PeriodProductDataId = productDataId;
        return player.Send<ReplyPackets::PlayerPeriodProductDailyRewardResult>(claim);
    }

    // Reads the amount of the one row the lookup returns, so a comparison holds only for a group
    // whose reward in the checked currency is that row.
    std::int64_t GroupAmount(int groupId) { return Tables().Reward().GetDataByGroupId(groupId)->Amount; }

    // The server has to be declared before the account: members are built in this order, and the
    // account is constructed from the server. They are destroyed in reverse, so the account goes
    // first.
    TestServer server{{.dev = true}};
    TestAccount player{server, "buyer"};
};

TEST_F(ProductRules, TheFreeTrackGivesEachReachedLevelOnce) {
    const std::int64_t gold = player.Balance(CurrencyType::Gold);
    const auto claimed = Free(1);
    ASSERT_EQ(claimed->ReplyCode, ReplyCode::Success);
    // Kept as a copy so the whole record can be compared with the one the later login returns.
    const PlayerRewardFlagDataRecord flag = *claimed->PlayerRewardFlagDataRecord;
    EXPECT_EQ(flag.DataId, 1);
    EXPECT_EQ(flag.RewardFlagType, RewardFlagType::AccountLevelProductRewardFree);
    EXPECT_EQ(flag.Value, "");
    EXPECT_TRUE(flag.IsReward);
    const std::int64_t amount =
        GroupAmount(Tables().AccountLevelProductReward().GetByDataId(1)->FreeRewardGroupId);
    EXPECT_EQ(player.Balance(CurrencyType::Gold), gold + amount);

    // Three different refusals: level 1 is already claimed, level 2 is above the account's level,
    // and row 999 is not in the table.
    EXPECT_EQ(Free(1)->ReplyCode, ReplyCode::FailedAlreadyExist);
    EXPECT_EQ(Free(2)->ReplyCode, ReplyCode::FailedMinLevel);
    EXPECT_EQ(Free(999)->ReplyCode, ReplyCode::FailedNoData);
    const auto stored = player.Relogin();
    // Exactly one flag shows that the refused claims left no record behind, and the balance check
    // below shows they paid nothing.
    ASSERT_EQ(stored->PlayerRewardFlagDataRecords->size(), 1u);
    EXPECT_EQ(stored->PlayerRewardFlagDataRecords->front(), flag);
    EXPECT_EQ(player.Balance(CurrencyType::Gold), gold + amount);

    // Clearing chapter 1 for the first time raises the account from level 1 to 2, so the claim
    // refused with FailedMinLevel above now goes through.
    ASSERT_EQ(player.Play(1, true)->Level, 2);
    EXPECT_EQ(Free(2)->ReplyCode, ReplyCode::Success);
}

TEST_F(ProductRules, NormalAndPremiumTracksNeedTheirProduct) {
    EXPECT_EQ(Normal(1)->ReplyCode, ReplyCode::FailedNotExist);
    ASSERT_EQ(GiveLevelProduct(1), ReplyCode::Success);
    // Read after the product is granted, so the difference measured below comes from the claim
    // alone.
    const std::int64_t diamonds = player.Balance(CurrencyType::Diamond);
    const auto normal = Normal(1);
    ASSERT_EQ(normal->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(normal->PlayerAccountLevelProductDataRecord->DataId, 1);
    EXPECT_EQ(normal->PlayerAccountLevelProductDataRecord->RewardLevels, std::vector<std::int32_t>{1});
    EXPECT_EQ(
        player.Balance(CurrencyType::Diamond),
        diamonds + GroupAmount(Tables().AccountLevelProductReward().GetByDataId(1)->NormalRewardGroupId));
    EXPECT_EQ(Normal(1)->ReplyCode, ReplyCode::FailedAlreadyExist);
    // With the product held, the level becomes the reason for the refusal. Without it, the same
    // track answered FailedNotExist.
    EXPECT_EQ(Normal(2)->ReplyCode, ReplyCode::FailedMinLevel);
    // The normal product does not open the premium track.
    EXPECT_EQ(Premium(1)->ReplyCode, ReplyCode::FailedNotExist);
    ASSERT_EQ(GiveLevelProduct(2), ReplyCode::Success);
    // Each product keeps its own list of claimed levels, so level 1 can be claimed here although
    // the normal track has already given its level 1.
    EXPECT_EQ(Premium(1)->PlayerAccountLevelProductDataRecord->RewardLevels, std::vector<std::int32_t>{1});
    EXPECT_EQ(GiveLevelProduct(99), ReplyCode::FailedNoData);

    const auto stored = player.Relogin();
    ASSERT_EQ(stored->PlayerAccountLevelProductDataRecords->size(), 2u);
    EXPECT_EQ(ByDataId(stored->PlayerAccountLevelProductDataRecords, 1)->RewardLevels,
              std::vector<std::int32_t>{1});

    // The reset forgets the products and the free track's claims.
    ASSERT_EQ(Free(1)->ReplyCode, ReplyCode::Success);
    // The free claim just before gives the reset a flag to remove; otherwise the check for an
    // empty flag list would prove nothing.
    ASSERT_EQ(player
                  .Send<CheatReplyPackets::CheatAccountLevelProductResetResult>(
                      CheatRequestPackets::CheatAccountLevelProductReset{})
                  ->ReplyCode,
              ReplyCode::Success);
    const auto reset = player.Relogin();
    EXPECT_TRUE(reset->PlayerAccountLevelProductDataRecords->empty());
    EXPECT_TRUE(reset->PlayerRewardFlagDataRecords->empty());
    EXPECT_EQ(Normal(1)->ReplyCode, ReplyCode::FailedNotExist);
    // Before the reset a second claim of this level would have met FailedAlreadyExist, so success
    // means the flag is really gone.
    EXPECT_EQ(Free(1)->ReplyCode, ReplyCode::Success);
}

TEST_F(ProductRules, APeriodProductGivesItsDailyRewardOnceADayWhileInEffect) {
    EXPECT_EQ(Daily(1)->ReplyCode, ReplyCode::FailedNotExist);
    // No product is held here either, yet the answer is FailedNoData: an id without a table row is
    // told apart from a product the account lacks.
    EXPECT_EQ(Daily(99)->ReplyCode, ReplyCode::FailedNoData);
    CheatRequestPackets::CheatPeriodProduct give;
    give.PeriodProductDataId = 1;
    const auto given = player.Send<CheatReplyPackets::CheatPeriodProductResult>(give);
    ASSERT_EQ(given->ReplyCode, ReplyCode::Success);
    const PlayerPeriodProductDataRecord product = *given->PlayerPeriodProductDataRecord;
    EXPECT_EQ(product.StartAt, kToday);
    EXPECT_EQ(product.ExpiredAt,
              kToday + std::chrono::days(Tables().PeriodProduct().GetByDataId(1)->Duration));

    const std::int64_t daily = GroupAmount(Tables().PeriodProduct().GetByDataId(1)->DailyRewardGroupId);
    const auto first = Daily(1);
    ASSERT_EQ(first->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(first->PlayerPeriodProductDataRecord->LastRewardAt, server.Now());
    ASSERT_EQ(first->RewardDataRecords->size(), 1u);
    EXPECT_EQ(first->RewardDataRecords->front().RewardCount, daily);
    EXPECT_EQ(Daily(1)->ReplyCode, ReplyCode::FailedCoolTime);
    // The clock goes from 10:00 to 23:00, still the day of the first claim. One more hour reaches
    // midnight and the claim succeeds only 14 hours after the last, so the limit follows the
    // calendar day, not a span of 24 hours.
    server.Advance(13h);
    EXPECT_EQ(Daily(1)->ReplyCode, ReplyCode::FailedCoolTime);
    server.Advance(1h);
    EXPECT_EQ(Daily(1)->ReplyCode, ReplyCode::Success);

    // Days not claimed add up, as the client shows them.
    server.Advance(std::chrono::days(3));
    player.Relogin();
    // The last claim was on 2 May and it is now 5 May, so three days' rewards come at once.
    EXPECT_EQ(Daily(1)->RewardDataRecords->front().RewardCount, 3 * daily);

    // Prepared here but sent after the expiry. Today's reward has just been taken, so setting the
    // reward day back by one leaves expiry as the reason for the refusal, not FailedCoolTime.
    CheatRequestPackets::CheatPeriodProductRewardDay back;
    back.PeriodProductDataId = 1;
    back.AddDay = -1;

    CheatRequestPackets::CheatPeriodProductExpiredDay expire;
    expire.PeriodProductDataId = 1;
    // Must reach back past today. A product of 30 days, for example, would end on 31 May and move
    // to 21 April, well before 5 May.
    expire.AddDay = -40;
    const auto expired = player.Send<CheatReplyPackets::CheatPeriodProductExpiredDayResult>(expire);
    ASSERT_EQ(expired->ReplyCode, ReplyCode::Success);
    ASSERT_EQ(player.Send<CheatReplyPackets::CheatPeriodProductRewardDayResult>(back)->ReplyCode,
              ReplyCode::Success);
    EXPECT_EQ(Daily(1)->ReplyCode, ReplyCode::FailedExpired);
    // A shift this large is refused, and the stored expiry must still be the one set by the -40
    // shift, as the last check confirms.
    expire.AddDay = 100'000;
    EXPECT_EQ(player.Send<CheatReplyPackets::CheatPeriodProductExpiredDayResult>(expire)->ReplyCode,
              ReplyCode::FailedInvalid);
    // Copies the list out of the reply, which is a temporary and is gone after this statement.
    const auto stored = player.Relogin()->PlayerPeriodProductDataRecords;
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(stored->front().ExpiredAt, expired->PlayerPeriodProductDataRecord->ExpiredAt);
}

}  // namespace
}  // namespace tqv::server::test
