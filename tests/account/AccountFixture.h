#pragma once
// Shared set-up of the account tests: the client fixture with clean analytics and fake services,
// the login popups among the templates, and the network manager running the real reply handler.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "account/MyPlayer.h"
#include "account/ReplyPacketHandler.h"
#include "framework/AnalyticsManager.h"
#include "framework/StartupPopupTemplates.h"
#include "network/ApiNetworkManager.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "support/ClientFixture.h"

namespace tqv::test {

class AccountFixture : public ClientFixture {
protected:
    AccountFixture() : ClientFixture("account") {}

    void SetUp() override {
        ResetAll();
        SetUpClient(kBaseUrl, {"UIParent", "UIWarning", "UIPrivacyPopup", "UIAccountConnectPopup"},
                    &RegisterStartupPopupTemplates);
        StartAccount();
    }

    // After the client is set up: the reply handler, the network manager under the test user's
    // id and an empty account.
    void StartAccount() {
        InstallReplyHandler();
        ApiNetworkManager::Instance().Initialize();
        ApiNetworkManager::Instance().SetUserHashId(kUserHashId);
        MyPlayer::Instance().Initialize();
    }

    void TearDown() override {
        DrainWorkers();
        ResetAll();
        TearDownClient();
    }

    // The reply handler the network manager creates at Initialize.
    virtual void InstallReplyHandler() { ReplyPacketHandler::Install(); }

    static void ResetAll() {
        ResetClient();
        platform::Services::InstallFakes();
    }

    static ApiNetworkManager& Network() { return ApiNetworkManager::Instance(); }
    static MyPlayer& Player() { return MyPlayer::Instance(); }

    // Queues the reply as received and steps the frame whose update applies it.
    static void Deliver(std::shared_ptr<ReplyPacket> reply) {
        Network().Receiveds().push_back({0, std::move(reply)});
        Frame();
    }

    // Steps frames that let the senders start their queued requests and waits until those have
    // reached the HTTP client; the count of requests posted since the start.
    std::size_t PostQueued() {
        for (int i = 0; i < 2; ++i) {
            Frame();
            DrainWorkers();
        }
        return http_->Count();
    }

    // The request posted with that index, decoded from its body; none when it is not a T.
    template <class T>
    std::optional<T> Posted(std::size_t index) const {
        const std::string body = http_->Request(index).body;
        auto decoded = PacketDeserializer::DeserializeRequest(
            std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
        if (!decoded.Ok())
            return std::nullopt;
        const auto* packet = dynamic_cast<const T*>(decoded.value.get());
        return packet ? std::optional<T>(*packet) : std::nullopt;
    }

    // Answers the request with the reply and steps until the reply has been applied.
    void Answer(std::size_t index, const ReplyPacket& reply, const std::function<bool()>& applied) {
        http_->Answer(index, PacketSerializer::SerializeReplyText(reply));
        for (int i = 0; i < 200 && !applied(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(applied());
    }

    static platform::FakeAnalytics& Analytics() { return platform::FakeServices::Analytics(); }

    static constexpr const char* kUserHashId = "auth-user-7f3a";
};

}  // namespace tqv::test
