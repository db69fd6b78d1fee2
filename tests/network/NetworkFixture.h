#pragma once
// Shared set-up of the network tests: the client fixture with the warning popup, a device nine
// hours ahead of UTC, and a reply dispatcher that records what it is given.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/UIManager.h"
#include "framework/UIWarning.h"
#include "network/ApiNetworkManager.h"
#include "network/ReplyDispatcher.h"
#include "packets/DateTime.h"
#include "packets/PacketSerializer.h"
#include "platform/UiDriver.h"
#include "support/ClientFixture.h"

namespace tqv::test {

// Records the class name of every reply it applies, then runs the test's hook.
class RecordingDispatcher : public ReplyDispatcher {
public:
    RecordingDispatcher(std::vector<std::string>& applied, std::function<void(ReplyPacket&)>& hook)
        : applied_(applied), hook_(hook) {}
    void Invoke(std::int64_t, ReplyPacket& packet) override {
        applied_.emplace_back(packet.ClassName());
        if (hook_)
            hook_(packet);
    }

private:
    std::vector<std::string>& applied_;
    std::function<void(ReplyPacket&)>& hook_;
};

class NetworkFixture : public ClientFixture {
protected:
    NetworkFixture() : ClientFixture("network", std::chrono::hours(9), "Asia/Seoul") {}

    // The game server's base address in the build-type settings.
    virtual std::string ServerBaseUrl() const { return kBaseUrl; }

    void SetUp() override {
        ResetClient();
        SetUpClient(ServerBaseUrl(), {"UIParent", "UIWarning"});
        InstallRecordingDispatcher();
    }

    void TearDown() override {
        DrainWorkers();
        ResetClient();
        TearDownClient();
    }

    void InstallRecordingDispatcher() {
        ApiNetworkManager::SetReplyDispatcherFactory(
            [this] { return std::make_unique<RecordingDispatcher>(applied_, onApply_); });
    }

    static ApiNetworkManager& StartNetwork() {
        ApiNetworkManager::Instance().Initialize();
        return ApiNetworkManager::Instance();
    }

    // Steps frames, giving the workers a moment between them, until the condition holds.
    static bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition())
                return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }

    // Steps one frame so that the queue's head leaves, then waits for it to reach the client.
    void SendFrame(std::size_t expectedRequests) {
        Frame();
        ASSERT_TRUE(http_->WaitForCount(expectedRequests));
    }

    // The index of the latest request posted to that path; requests of the two channels may reach
    // the client in either order.
    std::size_t IndexOf(const std::string& path) const {
        for (std::size_t i = http_->Count(); i > 0; --i) {
            if (PathOf(i - 1) == path)
                return i - 1;
        }
        ADD_FAILURE() << "no request to " << path;
        return 0;
    }

    static std::string ReplyText(const ReplyPacket& reply) {
        return PacketSerializer::SerializeReplyText(reply);
    }

    // Answers the request and steps until the reply has been handed to the dispatcher.
    void AnswerAndApply(std::size_t index, const ReplyPacket& reply) {
        const std::size_t before = applied_.size();
        http_->Answer(index, ReplyText(reply));
        ASSERT_TRUE(StepUntil([&] { return applied_.size() > before; }));
    }

    std::string PathOf(std::size_t index) const {
        const std::string url = http_->Request(index).url;
        return url.substr(std::string(kBaseUrl).size());
    }

    void SetDeviceUtc(DateTime time) { clock_->Set(time.ToSystemTime()); }

    static UIWarning& Warning() { return *UIManager::Instance().GetUI<UIWarning>(); }
    static std::string WarningText() { return platform::UiDriver::GetText("UIWarning/textMsg"); }

    std::vector<std::string> applied_;
    std::function<void(ReplyPacket&)> onApply_;
};

}  // namespace tqv::test
