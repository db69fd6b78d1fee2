/*
 * Drives a TestServer through sign-in, ping, token refresh and agreed terms to check when a token
 * is accepted, what a ping reports and what reaches the log. Tests move the server's clock with
 * Advance and compare reply times with Now exactly. Each test has its own fixture, so accounts,
 * clock and counters start afresh.
 */
#include <gtest/gtest.h>

#include "TestServer.h"
#include "packets/ReplyPackets/AgreeTermsResult.h"
#include "packets/ReplyPackets/EnergyPurchaseByAdvertisementResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/TokenResult.h"
#include "packets/RequestPackets/AgreeTerms.h"
#include "packets/RequestPackets/EnergyPurchaseByAdvertisement.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/Token.h"

namespace tqv::server::test {
namespace {

class Session : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test talks to a server that
    // did not start.
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    // A missing reply becomes ReplyCode::None, so it shows up as a plain mismatch in the caller's
    // check.
    ReplyCode PingCode(const std::string& token) {
        const auto reply = server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, token);
        return reply ? reply->ReplyCode : ReplyCode::None;
    }

    TestServer server;
};

TEST_F(Session, RequestsNeedALiveToken) {
    const std::string token = server.TokenOf("sign-in-a");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(PingCode(token), ReplyCode::Success);

    // The last case needs tokens longer than 63 characters; with a shorter one substr would hand
    // back the whole live token.
    const struct {
        const char* name;
        std::string token;
        ReplyCode expected;
    } cases[] = {
        {"missing", "", ReplyCode::FailedNoAccount},
        {"unknown", std::string(64, 'a'), ReplyCode::FailedNoAccount},
        {"cut short", token.substr(0, 63), ReplyCode::FailedNoAccount},
    };
    for (const auto& c : cases) {
        const auto reply = server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, c.token);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->ReplyCode, c.expected) << c.name;
        EXPECT_TRUE(reply->Exit) << c.name;
        EXPECT_FALSE(reply->PingPlayerSpec) << c.name;
    }
    // The scheme must be Bearer.
    const Bytes frame = PacketSerializer::Serialize(RequestPackets::Ping{});
    // Posted by hand to choose the Authorization header. The HTTP status is still 200, as the
    // refusal travels in the packet's reply code.
    const auto basic =
        server.Http().Post("/Ping", {{"Authorization", "Basic " + token}},
                           std::string(frame.begin(), frame.end()), "application/octet-stream");
    ASSERT_TRUE(basic && basic->status == 200);
    EXPECT_EQ(PacketDeserializer::DeserializeReplyText(basic->body).value->ReplyCode,
              ReplyCode::FailedNoAccount);
}

TEST_F(Session, TokenExpiresAfterADayUnlessRefreshed) {
    const std::string token = server.TokenOf("sign-in-a");
    server.Advance(std::chrono::hours(23));
    const auto refreshed = server.Send<ReplyPackets::TokenResult>(RequestPackets::Token{}, token);
    ASSERT_TRUE(refreshed);
    ASSERT_EQ(refreshed->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(refreshed->ExpireTime, server.Now() + std::chrono::hours(24));
    EXPECT_NE(refreshed->JwtToken, token);

    // Now 24 hours after sign-in: the expiry moment itself already counts as expired, and
    // refreshing did not prolong the old token. The new one has 23 hours left.
    server.Advance(std::chrono::hours(1));
    EXPECT_EQ(PingCode(token), ReplyCode::FailedExpired);
    EXPECT_EQ(PingCode(refreshed->JwtToken), ReplyCode::Success);
    // Hour 47, exactly 24 after the refresh; the successful ping at hour 24 did not extend the
    // token.
    server.Advance(std::chrono::hours(23));
    EXPECT_EQ(PingCode(refreshed->JwtToken), ReplyCode::FailedExpired);
}

TEST_F(Session, AgreedTermsAreKeptWithTheAccount) {
    const std::string token = server.TokenOf("sign-in-a");
    RequestPackets::AgreeTerms agree;
    agree.HashId = "sign-in-a";
    const auto reply = server.Send<ReplyPackets::AgreeTermsResult>(agree, token);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->ReplyCode, ReplyCode::Success);
    // The reply carries a token of its own, which must be live.
    EXPECT_EQ(PingCode(reply->JwtToken), ReplyCode::Success);
    // A second login reads the flag back, so it is stored beyond the first session.
    EXPECT_TRUE(server.Login("sign-in-a")->PlayerSpec->AgreedTerms);
}

TEST_F(Session, PingGivesServerTimeAndCountsLoginDays) {
    const std::string token = server.TokenOf("sign-in-a");
    // Gives the day's counter a value other than zero, so that its reset further down can be seen.
    ASSERT_EQ(server
                  .Send<ReplyPackets::EnergyPurchaseByAdvertisementResult>(
                      RequestPackets::EnergyPurchaseByAdvertisement{}, token)
                  ->EnergyAdPurchaseCount,
              1);
    server.Advance(std::chrono::minutes(1));
    auto ping = server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, token);
    ASSERT_TRUE(ping && ping->PingPlayerSpec);
    EXPECT_EQ(ping->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(ping->PingPlayerSpec->LastPingAt, server.Now());
    EXPECT_EQ(ping->PingPlayerSpec->LoginDays, 1);
    EXPECT_EQ(ping->PingPlayerSpec->EnergyAdPurchaseCount, 1);
    EXPECT_TRUE(ping->PlayerDailyInfoDataRecord && ping->PlayerPatrolDataRecord);
    EXPECT_FALSE(ping->PlayerDailyShopDataRecord);

    // The next UTC day is a new login day, and the day's counters start again.
    server.Advance(std::chrono::hours(14));
    // The token is 14 hours and one minute old, within its 24, so the same session carries on into
    // the new day.
    ping = server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, token);
    EXPECT_EQ(ping->PingPlayerSpec->LoginDays, 2);
    EXPECT_EQ(ping->PingPlayerSpec->EnergyAdPurchaseCount, 0);
    // A second ping on the same day must not count another login day.
    ping = server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, token);
    EXPECT_EQ(ping->PingPlayerSpec->LoginDays, 2);
}

TEST_F(Session, LogHasALineForEachRequestButNeverTheToken) {
    ::testing::internal::CaptureStderr();
    // Signs in after the capture starts, so that the Login line is caught too.
    const auto login = server.Login("sign-in-a");
    const std::string token = login->PlayerSpec->GameApiJwtToken;
    PingCode(token);
    PingCode(token + "x");
    const std::string log = ::testing::internal::GetCapturedStderr();

    // This also covers the altered token, which contains the real one whole.
    EXPECT_EQ(log.find(token), std::string::npos) << log;
    const std::string id = std::to_string(login->PlayerSpec->PlayerId);
    EXPECT_NE(log.find("POST Login account=" + id + " code=Success"), std::string::npos) << log;
    EXPECT_NE(log.find("POST Ping account=" + id + " code=Success"), std::string::npos) << log;
    // With an unknown token there is no account to name, so the line shows a dash.
    EXPECT_NE(log.find("POST Ping account=- code=FailedNoAccount"), std::string::npos) << log;
}

}  // namespace
}  // namespace tqv::server::test
