#include <gtest/gtest.h>

#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "NetworkFixture.h"
#include "network/ApiNetworkManager.h"
#include "packets/PacketDeserializer.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameStart.h"

namespace tqv::test {
namespace {

// The requests go through libcurl to a local HTTP server on the loopback address.
class RealServerTest : public NetworkFixture {
protected:
    void SetUp() override {
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        server_.Post("/api/GameStart", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        });
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
        NetworkFixture::SetUp();
        platform::HttpClient::Set(nullptr);
    }

    void TearDown() override {
        server_.stop();
        if (listener_.joinable())
            listener_.join();
        NetworkFixture::TearDown();
    }

    std::string ServerBaseUrl() const override {
        return "http://127.0.0.1:" + std::to_string(port_) + "/api/";
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        for (const char* name :
             {"Authorization", "Accept-Encoding", "OsName", "TimeZoneInfo", "Content-Type"})
            headers_[name] = request.get_header_value(name);
        auto sent = PacketDeserializer::DeserializeRequest(Bytes(request.body.begin(), request.body.end()));
        const auto* start =
            sent.Ok() ? dynamic_cast<const RequestPackets::GameStart*>(sent.value.get()) : nullptr;
        ReplyPackets::GameStartResult reply;
        reply.ReplyCode = start ? ReplyCode::Success : ReplyCode::FailedInvalid;
        reply.Energy = start ? 30 - start->Chapter : 0;
        response.set_content(PacketSerializer::SerializeReplyText(reply), "text/plain");
    }

    std::string Header(const std::string& name) {
        std::lock_guard lock(mutex_);
        return headers_[name];
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread listener_;
    std::mutex mutex_;
    std::map<std::string, std::string> headers_;
};

TEST_F(RealServerTest, ARequestPostedThroughLibcurlComesBackAsItsReply) {
    ApiNetworkManager& network = StartNetwork();
    network.SetJwtToken("live-token", At(18, 0, 0));
    std::int32_t energy = -1;
    RequestPackets::GameStart start;
    start.Chapter = 3;
    network.SenderA().Send(start, [&](const ReplyPacket& reply) {
        if (const auto* result = dynamic_cast<const ReplyPackets::GameStartResult*>(&reply))
            energy = result->Energy;
    });
    ASSERT_TRUE(StepUntil([&] { return energy >= 0; }, 5000));

    EXPECT_EQ(energy, 27);
    EXPECT_EQ(applied_, std::vector<std::string>{"GameStartResult"});
    EXPECT_EQ(Header("Authorization"), "Bearer live-token");
    EXPECT_EQ(Header("Accept-Encoding"), "gzip");
    EXPECT_EQ(Header("OsName"), platform::Paths::PlatformName());
    EXPECT_EQ(Header("TimeZoneInfo"), "Asia/Seoul");
    EXPECT_EQ(Header("Content-Type"), "application/octet-stream");
}

TEST_F(RealServerTest, AServerThatIsGoneIsALostHost) {
    server_.stop();
    listener_.join();
    ApiNetworkManager& network = StartNetwork();
    std::string lost;
    network.OnHostLost.AddListener([&](const std::string& address) { lost = address; });
    network.SenderA().Send(RequestPackets::GameStart{});
    ASSERT_TRUE(StepUntil([&] { return !lost.empty(); }, 5000));
    EXPECT_EQ(lost, ServerBaseUrl() + "GameStart");
}

}  // namespace
}  // namespace tqv::test
