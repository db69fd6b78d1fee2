/*
 * Sends logins to a test server and checks which account each one reaches and what the reply
 * holds. The cases run from a new account's initial grants, through coming back by sign-in or by
 * the unique id saved on a device, to the choice offered when the two lead to different accounts.
 * Others cover binding a device's account to a sign-in and refusing a chosen account that does not
 * exist. Each test has its own server object and builds its accounts by the order of its logins,
 * so moving a login changes the scenario.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "AccountShards.h"
#include "TestServer.h"

namespace tqv::server::test {
namespace {

class Login : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can take a started
    // server for granted.
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    TestServer server;
};

TEST_F(Login, NewAccountIsMadeFromTheInitialSettings) {
    const auto reply = server.Login("sign-in-a");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
    ASSERT_TRUE(reply->PlayerSpec);
    const PlayerSpec& spec = *reply->PlayerSpec;
    EXPECT_GT(spec.PlayerId, 0);
    // regex_match has to match the whole string, so the token must be exactly 64 lower-case hex
    // digits.
    EXPECT_TRUE(std::regex_match(spec.GameApiJwtToken, std::regex("[0-9a-f]{64}")));
    // Exact equality works because times are read from the server's own clock, which the tests
    // move with Advance.
    EXPECT_EQ(spec.GameApiJwtTokenExpireTime, server.Now() + std::chrono::hours(24));
    EXPECT_EQ(spec.LastPingAt, server.Now());
    EXPECT_EQ(spec.DeviceBytes.size(), 32u);
    EXPECT_FALSE(spec.UniqueId.empty());
    EXPECT_FALSE(spec.AgreedTerms);
    EXPECT_EQ(spec.LoginDays, 1);
    EXPECT_EQ(spec.Level, 1);
    EXPECT_EQ(spec.LastEnergyUpdatedAt, server.Now());

    // The rows of content/tables/InitialSettingData.xml, with the currency table's types of their ids.
    EXPECT_EQ(spec.Energy, 30);
    const std::map<CurrencyType, std::int64_t> granted = {
        {CurrencyType::Gold, 3000},          {CurrencyType::Diamond, 300},
        {CurrencyType::RevivalStone, 1},     {CurrencyType::ScrollWP, 5},
        {CurrencyType::ScrollNeck, 5},       {CurrencyType::ScrollCosHat, 5},
        {CurrencyType::ScrollCosTop, 5},     {CurrencyType::ScrollRing, 5},
        {CurrencyType::ScrollCosBottoms, 5}, {CurrencyType::GachaKeySilver, 1},
        {CurrencyType::GachaKeyGold, 1},
    };
    // Holds just the balances above or below zero, so comparing it with the granted map also
    // catches a currency that was granted by mistake.
    std::map<CurrencyType, std::int64_t> nonZero;
    for (const PlayerCurrencyDataRecord& record : *reply->PlayerCurrencyDataRecords) {
        EXPECT_EQ(record.PlayerId, spec.PlayerId);
        if (record.Amount != 0) {
            nonZero[record.CurrencyType] = record.Amount;
        }
    }
    // One balance for each of the 30 rows of the currency table, the ones not granted at zero.
    EXPECT_EQ(reply->PlayerCurrencyDataRecords->size(), 30u);
    EXPECT_EQ(nonZero, granted);

    // The equip record names gears by record id, which differs from account to account; this map
    // turns those ids into table ids that can be compared.
    std::map<std::int64_t, int> gearDataIdById;
    for (const PlayerGearDataRecord& record : *reply->PlayerGearDataRecords) {
        gearDataIdById[record.Id] = record.DataId;
        EXPECT_EQ(record.Level, 1);
    }
    EXPECT_EQ(gearDataIdById.size(), 3u);
    // Each initial gear goes on in its own part: 601 is a weapon, 1201 a top and 1701 a ring.
    ASSERT_TRUE(reply->PlayerGearEquipDataRecord);
    std::map<GearPartType, int> wornDataIds;
    // A worn id that matches no owned gear is looked up as 0, which then fails the comparison
    // below.
    for (const auto& [part, gearId] : reply->PlayerGearEquipDataRecord->EquipInformations) {
        wornDataIds[part] = gearDataIdById[gearId];
    }
    EXPECT_EQ(wornDataIds,
              (std::map<GearPartType, int>{
                  {GearPartType::WP, 601}, {GearPartType::CosTop, 1201}, {GearPartType::Ring, 1701}}));
    // The list has to be present and empty; a reply without it fails as well.
    EXPECT_TRUE(reply->PlayerClearFieldDataRecords && reply->PlayerClearFieldDataRecords->empty());
    EXPECT_TRUE(reply->PlayerPatrolDataRecord && reply->PlayerDailyShopDataRecord &&
                reply->PlayerDailyInfoDataRecord);
}

TEST_F(Login, SameSignInComesBackToTheSameAccountWithANewToken) {
    const auto first = server.Login("sign-in-a");
    server.Advance(std::chrono::minutes(5));
    const auto second = server.Login("sign-in-a", first->PlayerSpec->UniqueId);
    const auto other = server.Login("sign-in-b");
    ASSERT_TRUE(first && second && other);
    EXPECT_EQ(second->PlayerSpec->PlayerId, first->PlayerSpec->PlayerId);
    EXPECT_EQ(second->PlayerSpec->UniqueId, first->PlayerSpec->UniqueId);
    EXPECT_EQ(second->PlayerSpec->DeviceBytes, first->PlayerSpec->DeviceBytes);
    EXPECT_NE(second->PlayerSpec->GameApiJwtToken, first->PlayerSpec->GameApiJwtToken);
    EXPECT_NE(other->PlayerSpec->PlayerId, first->PlayerSpec->PlayerId);
}

TEST_F(Login, TwoAccountsAreOfferedAndEitherCanBeKept) {
    // Neither login passes a unique id, so they make two separate accounts: one stands for the
    // device's, the other for the sign-in's.
    const auto onDevice = server.Login("sign-in-a");
    const auto ofSignIn = server.Login("sign-in-b");
    ASSERT_TRUE(onDevice && ofSignIn);
    const std::string savedUniqueId = onDevice->PlayerSpec->UniqueId;

    // The unique id leads to one account and the sign-in to the other. A normal login then picks
    // neither and returns no PlayerSpec; the caller has to repeat it with a type that names the
    // choice.
    const auto offer = server.Login("sign-in-b", savedUniqueId, LoginType::Normal);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->ReplyCode, ReplyCode::FailedTwoAccount);
    EXPECT_FALSE(offer->PlayerSpec);

    const auto keptDevice = server.Login("sign-in-b", savedUniqueId, LoginType::UniqueId);
    ASSERT_TRUE(keptDevice);
    EXPECT_EQ(keptDevice->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(keptDevice->PlayerSpec->PlayerId, onDevice->PlayerSpec->PlayerId);

    // Keeping the device's account just before has not removed the sign-in's own: the same pair of
    // ids still reaches it when MemberId is asked for.
    const auto tookSignIn = server.Login("sign-in-b", savedUniqueId, LoginType::MemberId);
    ASSERT_TRUE(tookSignIn);
    EXPECT_EQ(tookSignIn->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(tookSignIn->PlayerSpec->PlayerId, ofSignIn->PlayerSpec->PlayerId);
    // The device then saves this account's unique id, and the next normal login is no conflict.
    const auto next = server.Login("sign-in-b", tookSignIn->PlayerSpec->UniqueId, LoginType::Normal);
    EXPECT_EQ(next->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(next->PlayerSpec->PlayerId, ofSignIn->PlayerSpec->PlayerId);
}

TEST_F(Login, AccountOfTheDeviceIsBoundToTheFirstSignIn) {
    const auto guest = server.Login("");
    ASSERT_TRUE(guest);
    ASSERT_EQ(guest->ReplyCode, ReplyCode::Success);
    const std::string uniqueId = guest->PlayerSpec->UniqueId;

    EXPECT_EQ(server.Login("", uniqueId)->PlayerSpec->PlayerId, guest->PlayerSpec->PlayerId);
    // This login does the binding, so it has to come before the next one, which finds the account
    // by the sign-in alone.
    EXPECT_EQ(server.Login("sign-in-c", uniqueId)->PlayerSpec->PlayerId, guest->PlayerSpec->PlayerId);
    EXPECT_EQ(server.Login("sign-in-c")->PlayerSpec->PlayerId, guest->PlayerSpec->PlayerId);
    // Bound to sign-in-c, the device's account is no longer the one another sign-in gets.
    EXPECT_NE(server.Login("sign-in-d", uniqueId)->PlayerSpec->PlayerId, guest->PlayerSpec->PlayerId);
}

// A sign-in bound to a device's account made in another file than the sign-in's own still finds
// that account, right away and after a restart, instead of being given a new one.
TEST_F(Login, ASignInBoundToAnAccountOutsideItsOwnFileKeepsFindingIt) {
    const auto guest = server.Login("");
    ASSERT_TRUE(guest && guest->PlayerSpec);
    const std::int64_t guestId = guest->PlayerSpec->PlayerId;
    // Lengthens the name until it falls in another shard than the guest's account. The loop needs
    // at least two shards to end.
    std::string signIn = "sign-in-e";
    while (AccountShards::SignInShard(signIn) == server.ShardOf(guestId))
        signIn += "e";
    // Passing the unique id binds the sign-in to the guest's account; the logins after it leave
    // the unique id out and depend on that link.
    ASSERT_EQ(server.Login(signIn, guest->PlayerSpec->UniqueId)->PlayerSpec->PlayerId, guestId);

    EXPECT_EQ(server.Login(signIn)->PlayerSpec->PlayerId, guestId);
    server.Restart();
    // SetUp checked only the first start, so the restarted server is checked again before it is
    // used.
    ASSERT_TRUE(server.Started()) << server.Error();
    EXPECT_EQ(server.Login(signIn)->PlayerSpec->PlayerId, guestId);
}

TEST_F(Login, ChosenAccountThatDoesNotExistIsRefused) {
    // Naming the account type turns off account creation: an unknown sign-in or unique id is
    // refused instead of being given a new account.
    EXPECT_EQ(server.Login("nobody", "", LoginType::MemberId)->ReplyCode, ReplyCode::FailedNoAccount);
    EXPECT_EQ(server.Login("nobody", "no-such-unique-id", LoginType::UniqueId)->ReplyCode,
              ReplyCode::FailedNoAccount);
}

}  // namespace
}  // namespace tqv::server::test
