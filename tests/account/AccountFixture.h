#pragma once
// Shared set-up of the account tests: clean engine, managers and services, a temporary asset
// manifest with the build settings and the login popups, a fake HTTP client, a fixed wall clock,
// a hand-driven realtime clock, and the network manager running the real reply handler.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "../network/FakeHttpClient.h"
#include "account/MyPlayer.h"
#include "account/ReplyPacketHandler.h"
#include "framework/AnalyticsManager.h"
#include "framework/AssetManager.h"
#include "framework/FrameworkSettingAssets.h"
#include "framework/FrameworkTemplates.h"
#include "framework/LocalizeManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/StartupPopupTemplates.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/DateTime.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"
#include "platform/AssetLoader.h"
#include "platform/Engine.h"
#include "platform/FakeServices.h"
#include "platform/Http.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace tqv::test {

class AccountFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr const char* kBaseUrl = "http://game.test:8470/api/";

    void SetUp() override {
        ResetAll();
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tqv_account_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        WriteFile("groups/BuiltIn.json", R"({"label": "BuiltIn", "assets": [
            {"name": "BuildSetting", "type": "BuildSettingSO", "file": "settings/BuildSetting.json"},
            {"name": "BuildTypeSetting_Test", "type": "BuildTypeSettingSO", "file": "settings/BuildTypeSetting_Test.json"}]})");
        WriteFile("settings/BuildSetting.json", R"({"buildType": "Test", "buildNo": 7})");
        WriteFile("settings/BuildTypeSetting_Test.json",
                  std::string(R"({"serverBaseUrl": ")") + kBaseUrl + "\"}");
        WriteFile("groups/Template.json", R"({"label": "Template", "assets": [
            {"name": "UIParent", "type": "Template"}, {"name": "UIWarning", "type": "Template"},
            {"name": "UIPrivacyPopup", "type": "Template"}, {"name": "UIAccountConnectPopup", "type": "Template"}]})");

        platform::Paths::SetPersistentDataPath(root_ / "data");
        platform::KeyValueStore::Reload();
        RegisterFrameworkSettingAssets();
        RegisterFrameworkTemplates();
        RegisterStartupPopupTemplates();
        ASSERT_TRUE(platform::AssetLoader::Open(root_.string()));
        LoadGroup("BuiltIn");
        LoadGroup("Template");
        UIManager::Instance().Initialize();

        platform::HttpClient::Set(http_);
        platform::WallClock::Set(clock_);
        platform::Time::SetRealtimeSource([this] { return realtime_; });
        ReplyPacketHandler::Install();
        ApiNetworkManager::Instance().Initialize();
        ApiNetworkManager::Instance().SetUserHashId(kUserHashId);
        MyPlayer::Instance().Initialize();
    }

    void TearDown() override {
        DrainWorkers();
        ResetAll();
        platform::HttpClient::Set(nullptr);
        platform::WallClock::Set(nullptr);
        platform::Time::SetRealtimeSource(nullptr);
        ApiNetworkManager::SetReplyDispatcherFactory(nullptr);
        platform::Paths::SetPersistentDataPath("");
        platform::KeyValueStore::Reload();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    static void ResetAll() {
        AssetManager::ResetInstance();
        LocalizeManager::ResetInstance();
        AnalyticsManager::ResetInstance();
        platform::Engine::Reset();
        platform::AssetLoader::ResetTestControls();
        platform::SceneManager::ClearRegistry();
        platform::Templates::ClearRegistry();
        platform::Services::InstallFakes();
        MyPlayerPrefs::ResetCaches();
    }

    // Every job queued on the shared worker pool so far has ended once all of its threads have
    // met in one barrier job each.
    static void DrainWorkers() {
        constexpr int kThreads = 4;
        std::mutex mutex;
        std::condition_variable met;
        int arrived = 0;
        int left = 0;
        for (int i = 0; i < kThreads; ++i) {
            platform::WorkerPool::Shared().Queue([&] {
                std::unique_lock lock(mutex);
                ++arrived;
                met.notify_all();
                met.wait_for(lock, std::chrono::seconds(2), [&] { return arrived == kThreads; });
                ++left;
                met.notify_all();
            });
        }
        std::unique_lock lock(mutex);
        met.wait_for(lock, std::chrono::seconds(5), [&] { return left == kThreads; });
    }

    void WriteFile(const std::string& relativePath, const std::string& text) {
        std::filesystem::create_directories((root_ / relativePath).parent_path());
        std::ofstream(root_ / relativePath) << text;
    }

    static void LoadGroup(const std::string& label) {
        bool done = false;
        AssetManager::Instance().LoadAll(label, [&done](bool, const std::string&) { done = true; });
        ASSERT_TRUE(platform::Engine::RunUntil([&done] { return done; }, 20));
    }

    static ApiNetworkManager& Network() { return ApiNetworkManager::Instance(); }
    static MyPlayer& Player() { return MyPlayer::Instance(); }
    static void Frame() { platform::Engine::Step(kFrame); }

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

    // 2024-05-01 at the given UTC time.
    static DateTime At(int hour, int minute, int second) {
        using namespace std::chrono;
        return *DateTime::FromUtc(year(2024) / May / 1, hours(hour) + minutes(minute) + seconds(second));
    }

    static platform::FakeAnalytics& Analytics() { return platform::FakeServices::Analytics(); }

    static constexpr const char* kUserHashId = "auth-user-7f3a";

    std::filesystem::path root_;
    std::shared_ptr<FakeHttpClient> http_ = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FixedWallClock> clock_ =
        std::make_shared<platform::FixedWallClock>(At(12, 0, 0).ToSystemTime());
    double realtime_ = 1000.0;
};

}  // namespace tqv::test
