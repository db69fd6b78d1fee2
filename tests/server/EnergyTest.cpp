/*
 * Sends energy requests to a test server and checks the amounts, purchase counts and refusals in
 * the replies. Expected amounts build on a new account's full 30 energy and on the server's own
 * setting table, so the tests follow a changed refill size or recovery period. Two of the tests
 * move the server clock forward, one to reach a new day and one to let energy come back, and go on
 * with the token taken at the start.
 */
#include <gtest/gtest.h>

#include "TestServer.h"
#include "data/DataManager.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"
#include "packets/ReplyPackets/EnergyPurchaseByAdvertisementResult.h"
#include "packets/ReplyPackets/EnergyPurchaseByDiamondResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/PlayerEnergyRefreshResult.h"
#include "packets/RequestPackets/EnergyPurchaseByAdvertisement.h"
#include "packets/RequestPackets/EnergyPurchaseByDiamond.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/PlayerEnergyRefresh.h"

namespace tqv::server::test {
namespace {

class Energy : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can rely on a running
    // server.
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    const SettingDataManager& Settings() { return server.Server().Content().Tables().Setting(); }

    TestServer server{{.dev = true}};
};

TEST_F(Energy, AdvertisementRefillsAreLimitedPerDay) {
    const std::string token = server.TokenOf("player");
    const int max = Settings().EnergyPurchaseAdvertisementMaxCount();
    const int amount = Settings().EnergyPurchaseAdvertisementAmount();
    ASSERT_GT(max, 0);
    for (int count = 1; count <= max; ++count) {
        const auto refill = server.Send<ReplyPackets::EnergyPurchaseByAdvertisementResult>(
            RequestPackets::EnergyPurchaseByAdvertisement{}, token);
        ASSERT_EQ(refill->ReplyCode, ReplyCode::Success);
        EXPECT_EQ(refill->EnergyAdPurchaseCount, count);
        // Refills go past the cap.
        EXPECT_EQ(refill->Energy, 30 + count * amount);
    }
    EXPECT_EQ(server
                  .Send<ReplyPackets::EnergyPurchaseByAdvertisementResult>(
                      RequestPackets::EnergyPurchaseByAdvertisement{}, token)
                  ->ReplyCode,
              ReplyCode::FailedMaxCount);
    // The step is shorter than 24 hours, yet the count restarts at 1: the limit belongs to the
    // calendar day and does not run for a full day from the last refill.
    server.Advance(std::chrono::hours(14));
    EXPECT_EQ(server
                  .Send<ReplyPackets::EnergyPurchaseByAdvertisementResult>(
                      RequestPackets::EnergyPurchaseByAdvertisement{}, token)
                  ->EnergyAdPurchaseCount,
              1);
}

TEST_F(Energy, DiamondRefillsArePaidForAndRefusedWhenShort) {
    const std::string token = server.TokenOf("player");
    const auto refill = server.Send<ReplyPackets::EnergyPurchaseByDiamondResult>(
        RequestPackets::EnergyPurchaseByDiamond{}, token);
    ASSERT_EQ(refill->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(refill->Energy, 30 + Settings().EnergyPurchaseDiamondAmount());
    EXPECT_EQ(refill->EnergyDiaPurchaseCount, 1);
    ASSERT_TRUE(refill->PlayerCurrencyDataRecord);
    EXPECT_EQ(refill->PlayerCurrencyDataRecord->CurrencyType, CurrencyType::Diamond);
    const std::int64_t left = refill->PlayerCurrencyDataRecord->Amount;

    CheatRequestPackets::CheatCurrencyAdd spendAll;
    spendAll.CurrencyType = CurrencyType::Diamond;
    // Adding the negative of the balance just reported leaves exactly 0, so the next refill fails
    // for want of diamonds.
    spendAll.AddAmount = -left;
    ASSERT_EQ(server.Send<CheatReplyPackets::CheatCurrencyAddResult>(spendAll, token)
                  ->PlayerCurrencyDataRecord->Amount,
              0);
    const auto refused = server.Send<ReplyPackets::EnergyPurchaseByDiamondResult>(
        RequestPackets::EnergyPurchaseByDiamond{}, token);
    EXPECT_EQ(refused->ReplyCode, ReplyCode::FailedNotEnoughCurrency);
}

TEST_F(Energy, RefreshStoresTheEnergyRegainedSoFar) {
    const std::string token = server.TokenOf("player");
    RequestPackets::GameStart start;
    start.Chapter = 1;
    const auto started = server.Send<ReplyPackets::GameStartResult>(start, token);
    // The start takes 5 from 30. Below the cap recovery runs, and two more points still fit under
    // it.
    ASSERT_EQ(started->Energy, 25);
    const int period = Settings().EnergyRecoveryMinutes();
    // One minute past two whole periods gives 25 + 2 = 27, provided the period is longer than that
    // extra minute.
    server.Advance(std::chrono::minutes(period * 2 + 1));
    const auto refreshed =
        server.Send<ReplyPackets::PlayerEnergyRefreshResult>(RequestPackets::PlayerEnergyRefresh{}, token);
    ASSERT_EQ(refreshed->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(refreshed->Energy, 27);
    // The minute toward the next point is kept.
    EXPECT_EQ(refreshed->LastEnergyUpdatedAt,
              started->LastEnergyUpdatedAt + std::chrono::minutes(period * 2));
}

}  // namespace
}  // namespace tqv::server::test
