#include <gtest/gtest.h>

#include <chrono>

#include "AccountShards.h"
#include "TestServer.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/RequestPackets/Ping.h"

namespace tqv::server::test {
namespace {

// Reads the database file that keeps the account from a connection of its own, as another
// process would.
class Ping : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.Error();
        token = server.TokenOf("pinger");
        ASSERT_FALSE(token.empty());
    }

    // Changes whenever another connection commits a change to the database.
    std::int64_t DataVersion() {
        SqlStatement& statement = observer.Prepare("PRAGMA data_version");
        EXPECT_TRUE(statement.Step());
        const std::int64_t version = statement.Int(0);
        statement.Reset();
        return version;
    }

    int PingLoginDays() {
        const auto reply = server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, token);
        EXPECT_TRUE(reply && reply->ReplyCode == ReplyCode::Success && reply->PingPlayerSpec);
        return reply && reply->PingPlayerSpec ? reply->PingPlayerSpec->LoginDays : 0;
    }

    TestServer server;
    Database observer{AccountShards::FileOf(server.DataDir(), AccountShards::SignInShard("pinger"))};
    std::string token;
};

TEST_F(Ping, OnTheDayOfTheLoginWritesNothing) {
    const std::int64_t before = DataVersion();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PingLoginDays(), 1);
        server.Advance(std::chrono::minutes(10));
    }
    EXPECT_EQ(DataVersion(), before);
}

TEST_F(Ping, OnANewDayCountsTheDayOnceThenWritesNothing) {
    server.Advance(std::chrono::hours(14));  // past midnight, with the token still live
    const std::int64_t before = DataVersion();
    EXPECT_EQ(PingLoginDays(), 2);
    const std::int64_t counted = DataVersion();
    EXPECT_NE(counted, before);

    EXPECT_EQ(PingLoginDays(), 2);
    EXPECT_EQ(DataVersion(), counted);
}

}  // namespace
}  // namespace tqv::server::test
