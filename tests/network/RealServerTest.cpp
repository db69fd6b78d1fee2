/*
 * Sends packets through libcurl to an HTTP server running in the test process, to check what
 * really goes over the wire and how broken connections are reported. The server thread decodes
 * each GameStart, notes its headers and answers with an energy worked out from the chapter, while
 * the test thread steps frames until the callback has it. Ping is wired to a reply that breaks
 * off. Two tests use the round trip, one stops the server first and one uses the broken reply.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "NetworkFixture.h"
#include "network/ApiNetworkManager.h"
#include "packets/PacketDeserializer.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Ping.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {
namespace {

// The requests go through libcurl to a local HTTP server on the loopback address.
class RealServerTest : public NetworkFixture {
protected:
    void SetUp() override {
        // The system picks a free port. This has to come before the base set-up, which asks
        // ServerBaseUrl for an address containing port_.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        server_.Post("/api/GameStart", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        });
        // Promises 1000 bytes, sends 10, then drops the connection.
        server_.Post("/api/Ping", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(1000, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("0123456789", 10);
                                              return false;
                                          });
        });
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits until the server accepts requests, so that no test sends one too early.
        while (!server_.is_running())
            std::this_thread::yield();
        NetworkFixture::SetUp();
        // Follows the base set-up so that libcurl takes over from the fake client installed there.
        libcurl_.emplace(nullptr);
    }

    void TearDown() override {
        server_.stop();
        // A test may already have joined the thread, and a failed bind never starts it; joining in
        // either case would throw.
        if (listener_.joinable())
            listener_.join();
        NetworkFixture::TearDown();
    }

    std::string ServerBaseUrl() const override {
        return "http://127.0.0.1:" + std::to_string(port_) + "/api/";
    }

    // Runs on a thread of the server, not on that of the test.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        // Without this a header of an earlier request could pass for one of the latest.
        headers_.clear();
        for (const char* name :
             {"Authorization", "Accept", "Accept-Encoding", "OsName", "TimeZoneInfo", "Content-Type"})
            if (request.has_header(name))
                headers_[name] = request.get_header_value(name);
        auto sent = PacketDeserializer::DeserializeRequest(Bytes(request.body.begin(), request.body.end()));
        const auto* start =
            sent.Ok() ? dynamic_cast<const RequestPackets::GameStart*>(sent.value.get()) : nullptr;
        ReplyPackets::GameStartResult reply;
        reply.ReplyCode = start ? ReplyCode::Success : ReplyCode::FailedInvalid;
        // Depends on the chapter, so the right energy proves that the request's content arrived:
        // chapter 3 gives 30 - 3 = 27. A body that isn't a GameStart gives 0 and a failure code.
        reply.Energy = start ? 30 - start->Chapter : 0;
        response.set_content(PacketSerializer::SerializeReplyText(reply), "text/plain");
    }

    // The value of the header the last request carried; none when it did not carry it.
    std::optional<std::string> Header(const std::string& name) {
        std::lock_guard lock(mutex_);
        const auto found = headers_.find(name);
        return found == headers_.end() ? std::nullopt : std::optional(found->second);
    }

    // Sends GameStart for that chapter and steps until its reply comes; the energy it gives.
    std::int32_t StartChapter(std::int32_t chapter) {
        // -1 stands for no reply yet, and the wait below ends at 0 or more. Chapters must
        // therefore not exceed 30: 31 would give -1 and look like no answer.
        std::int32_t energy = -1;
        RequestPackets::GameStart start;
        start.Chapter = chapter;
        ApiNetworkManager::Instance().SenderA().Send(start, [&](const ReplyPacket& reply) {
            if (const auto* result = dynamic_cast<const ReplyPackets::GameStartResult*>(&reply))
                energy = result->Energy;
        });
        // Real network traffic needs more patience than the fake client: 5000 frames with a sleep
        // of at least 500 microseconds each allow 2.5 s or more.
        EXPECT_TRUE(StepUntil([&] { return energy >= 0; }, 5000));
        return energy;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread listener_;
    // Guards headers_, which the server writes and the test reads.
    std::mutex mutex_;
    std::map<std::string, std::string> headers_;
    // libcurl in place of the fixture's fake client.
    std::optional<ScopedHttpClient> libcurl_;
};

TEST_F(RealServerTest, ARequestPostedThroughLibcurlComesBackAsItsReply) {
    ApiNetworkManager& network = StartNetwork();
    network.SetJwtToken("live-token", At(18, 0, 0));

    EXPECT_EQ(StartChapter(3), 27);
    EXPECT_EQ(applied_, std::vector<std::string>{"GameStartResult"});
    EXPECT_EQ(Header("Authorization"), "Bearer live-token");
    EXPECT_EQ(Header("Accept"), "application/json");
    EXPECT_EQ(Header("Accept-Encoding"), "gzip");
    EXPECT_EQ(Header("OsName"), platform::Paths::PlatformName());
    EXPECT_EQ(Header("TimeZoneInfo"), "Asia/Seoul");
    EXPECT_EQ(Header("Content-Type"), "application/octet-stream");
}

TEST_F(RealServerTest, WithoutATokenNeitherTheTokenNorAnAcceptTypeGoesOnTheWire) {
    StartNetwork();
    EXPECT_EQ(StartChapter(2), 28);
    EXPECT_EQ(Header("Authorization"), std::nullopt);
    // libcurl sends an Accept header of its own unless it is told not to, so only a look at the
    // received request can show that none was sent.
    EXPECT_EQ(Header("Accept"), std::nullopt);
    EXPECT_EQ(Header("Content-Type"), "application/octet-stream");
}

TEST_F(RealServerTest, AServerThatIsGoneIsALostHost) {
    // With the server stopped and its thread joined nothing listens on the port any more, while
    // port_ still gives the same address.
    server_.stop();
    listener_.join();
    ApiNetworkManager& network = StartNetwork();
    std::string lost;
    network.OnHostLost.AddListener([&](const std::string& address) { lost = address; });
    network.SenderA().Send(RequestPackets::GameStart{});
    ASSERT_TRUE(StepUntil([&] { return !lost.empty(); }, 5000));
    EXPECT_EQ(lost, ServerBaseUrl() + "GameStart");
}

TEST_F(RealServerTest, AReplyCutOffMidwayShowsTheLostConnection) {
    ApiNetworkManager& network = StartNetwork();
    network.SenderB().Send(RequestPackets::Ping{});
    // The connection breaks after 10 of the 1000 promised bytes. The popup has to name the lost
    // address, and the partial text must not be applied as a reply.
    ASSERT_TRUE(StepUntil([&] { return !WarningText().empty(); }, 5000));
    EXPECT_EQ(WarningText(), "LOST CONNECT " + ServerBaseUrl() + "Ping");
    EXPECT_TRUE(applied_.empty());
}

}  // namespace
}  // namespace tqv::test
