#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AccountShards.h"
#include "AccountStore.h"
#include "Database.h"
#include "TestServer.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/RequestPackets/Ping.h"

namespace tqv::server::test {
namespace {

struct SignedIn {
    std::string hashId;
    std::int64_t id = 0;
    std::string token;
};

// Enough accounts to go round every shard twice.
constexpr int kAccounts = 2 * AccountShards::kCount + 1;

// Adds the ids to the set; false when one was there already.
template <class Record>
bool AllNew(const std::optional<std::vector<Record>>& records, std::set<std::int64_t>& seen) {
    bool fresh = true;
    for (const Record& record : records.value_or(std::vector<Record>{}))
        fresh = seen.insert(record.Id).second && fresh;
    return fresh;
}

TEST(AccountShards, AccountsOfEveryShardKeepTheirIdsSignInsAndTokensAcrossARestart) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    std::vector<SignedIn> accounts;
    std::set<std::int64_t> accountIds, gearIds, currencyIds, questIds;
    const auto signIn = [&](const std::string& hashId) {
        const auto reply = server.Login(hashId);
        if (!reply || !reply->PlayerSpec) {
            ADD_FAILURE() << hashId << " did not sign in";
            return;
        }
        const SignedIn account{hashId, reply->PlayerSpec->PlayerId, reply->PlayerSpec->GameApiJwtToken};
        EXPECT_TRUE(accountIds.insert(account.id).second) << hashId;
        EXPECT_TRUE(AllNew(reply->PlayerGearDataRecords, gearIds)) << hashId;
        EXPECT_TRUE(AllNew(reply->PlayerCurrencyDataRecords, currencyIds)) << hashId;
        EXPECT_TRUE(AllNew(reply->PlayerDailyQuestDataRecords, questIds)) << hashId;
        accounts.push_back(account);
    };
    for (int i = 0; i < kAccounts; ++i)
        signIn("player-" + std::to_string(i));
    ASSERT_EQ(accounts.size(), static_cast<std::size_t>(kAccounts));

    server.Restart();
    ASSERT_TRUE(server.Started()) << server.Error();
    for (const SignedIn& account : accounts) {
        const auto pong = server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, account.token);
        ASSERT_TRUE(pong);
        EXPECT_EQ(pong->ReplyCode, ReplyCode::Success) << account.hashId;
        const auto again = server.Login(account.hashId);
        ASSERT_TRUE(again && again->PlayerSpec);
        EXPECT_EQ(again->PlayerSpec->PlayerId, account.id) << account.hashId;
    }
    // Made after the restart, an account still takes ids no other account holds.
    signIn("newcomer");
}

// The start-up warm-up signs an account in on every connection and rolls it back: no shard keeps
// a trace of it, and the first player still gets the first id.
TEST(AccountShards, TheWarmUpBeforeServingLeavesNoAccountBehind) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    for (int shard = 0; shard < AccountShards::kCount; ++shard) {
        Database db(AccountShards::FileOf(server.DataDir(), shard));
        EXPECT_FALSE(AccountStore(db).FindByHashId("server-warm-up")) << "shard " << shard;
        EXPECT_FALSE(AccountStore(db).Find(1)) << "shard " << shard;
    }
    const auto first = server.Login("first-player");
    ASSERT_TRUE(first && first->PlayerSpec);
    EXPECT_EQ(first->PlayerSpec->PlayerId, 1);
}

}  // namespace
}  // namespace tqv::server::test
