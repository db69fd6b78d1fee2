/*
 * Sends requests to a test server and checks that they come back in the right reply class, or are
 * refused. Two tests walk the whole PacketRegistry and build each request from an empty JSON
 * object, so a request new to the catalogue is exercised without being named here. The others try
 * one cheat with and without dev mode, and post raw bodies to see how broken frames are answered.
 */
#include <gtest/gtest.h>

#include "ReplyPairing.h"
#include "TestServer.h"
#include "packets/CheatReplyPackets/CheatAccountSetEnergyResult.h"
#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"
#include "packets/JsonReader.h"
#include "packets/PacketFrame.h"
#include "packets/PacketRegistry.h"
#include "packets/ReplyPackets/PlayerEnergyRefreshResult.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/PlayerEnergyRefresh.h"

namespace tqv::server::test {
namespace {

// The request with every field at its default, as read from an empty object.
std::unique_ptr<RequestPacket> DefaultRequest(const PacketTypeInfo& info) {
    const JsonDocument empty("{}");
    JsonReader reader;
    return info.readRequest(empty.Root(), reader);
}

// Building from the iterator range keeps zero bytes, so a binary frame stays whole as the body of
// a Post.
std::string FrameText(const Bytes& frame) {
    return std::string(frame.begin(), frame.end());
}

TEST(Router, EveryRequestOfTheCatalogueGetsItsOwnReplyClass) {
    TestServer server({.dev = true});
    ASSERT_TRUE(server.Started()) << server.Error();
    const std::string token = server.TokenOf("player");
    int requests = 0;
    for (const PacketTypeInfo& info : PacketRegistry::All()) {
        if (!info.IsRequest()) {
            continue;
        }
        ++requests;
        const PacketTypeInfo* expected = ReplyPairing::ReplyOf(info);
        ASSERT_NE(expected, nullptr) << info.name;
        EXPECT_TRUE(expected->IsReply()) << info.name;
        EXPECT_EQ(expected->IsCheat(), info.IsCheat()) << info.name;
        // One account serves the whole loop, so what earlier requests changed is still there for
        // later ones. Only the reply's class is compared here, not its code.
        const auto reply = server.SendAny(*DefaultRequest(info), token);
        ASSERT_TRUE(reply) << info.name;
        EXPECT_EQ(reply->ClassName(), expected->name) << info.name;
    }
    // Guards against a loop that passes because the catalogue came up short: 63 + 27 = 90 requests
    // must have been sent. Adding a request to the catalogue or dropping one changes this sum.
    EXPECT_EQ(requests, 63 + 27);
}

// Every request of the catalogue, developer commands included, has rules: sent with its default
// fields it is answered with its own reply class and never with the plain Failed of a request the
// server has no rules for.
TEST(Router, EveryRequestOfTheCatalogueHasRules) {
    TestServer server({.dev = true});
    ASSERT_TRUE(server.Started()) << server.Error();
    const std::string token = server.TokenOf("player");
    for (const PacketTypeInfo& info : PacketRegistry::All()) {
        if (!info.IsRequest())
            continue;
        const std::unique_ptr<RequestPacket> request = DefaultRequest(info);
        ASSERT_TRUE(request) << info.name;
        const std::unique_ptr<ReplyPacket> reply = server.SendAny(*request, token);
        ASSERT_TRUE(reply) << info.name;
        EXPECT_EQ(PacketRegistry::Of(*reply), ReplyPairing::ReplyOf(info)) << info.name;
        // Other refusals pass, since default fields need not make an acceptable request.
        EXPECT_NE(reply->ReplyCode, ReplyCode::Failed) << info.name;
    }
}

// Without dev mode the cheat still gets its own reply class, but with FailedInvalid and Energy 0,
// and the refresh then reads 30, so the account was left alone. With dev mode both replies read
// 100.
TEST(Router, CheatsAreAnsweredOnlyInDevelopmentMode) {
    RequestPackets::PlayerEnergyRefresh refresh;
    CheatRequestPackets::CheatAccountSetEnergy cheat;
    cheat.Energy = 100;
    for (const bool dev : {false, true}) {
        TestServer server({.dev = dev});
        ASSERT_TRUE(server.Started()) << server.Error();
        const std::string token = server.TokenOf("player");
        const auto reply = server.Send<CheatReplyPackets::CheatAccountSetEnergyResult>(cheat, token);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->ReplyCode, dev ? ReplyCode::Success : ReplyCode::FailedInvalid);
        EXPECT_EQ(reply->Energy, dev ? 100 : 0);
        EXPECT_EQ(server.Send<ReplyPackets::PlayerEnergyRefreshResult>(refresh, token)->Energy,
                  dev ? 100 : 30);
    }
}

TEST(Router, MalformedRequestsGetHttp400) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    // A valid frame, so that the cases using it are wrong for one reason: it is cut by three
    // bytes, or sent whole under a path that does not match the class it names.
    const std::string ping = FrameText(PacketSerializer::Serialize(RequestPackets::Ping{}));
    const struct {
        const char* name;
        std::string path;
        std::string body;
    } cases[] = {
        {"empty body", "Ping", ""},
        {"not a frame", "Ping", "hello"},
        {"cut frame", "Ping", ping.substr(0, ping.size() - 3)},
        {"body is not JSON", "Ping",
         FrameText(PacketFrame::Write("Assets.Sources.Packets.RequestPackets.Ping", "{"))},
        {"frame of another class", "GameStart", ping},
        {"unknown request", "NoSuchRequest", ping},
        {"a reply class", "PingResult", ping},
        {"a reply frame", "Ping",
         FrameText(PacketFrame::Write("Assets.Sources.Packets.ReplyPackets.PingResult", "{}"))},
    };
    for (const auto& c : cases) {
        const auto result = server.Post(c.path, c.body);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, 400) << c.name;
        EXPECT_FALSE(result->body.empty()) << c.name;
    }
    // The server goes on serving.
    EXPECT_TRUE(server.SendAny(RequestPackets::Ping{}));
}

}  // namespace
}  // namespace tqv::server::test
