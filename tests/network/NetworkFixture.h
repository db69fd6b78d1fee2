#pragma once
// Shared set-up of the network tests: a clean engine and clean managers, a temporary asset
// manifest with the build settings and the warning popup, a fake HTTP client, a fixed wall clock,
// a hand-driven realtime clock and a reply dispatcher that records what it is given.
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
#include <string>
#include <thread>
#include <vector>

#include "FakeHttpClient.h"
#include "framework/AssetManager.h"
#include "framework/FrameworkSettingAssets.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameSettings.h"
#include "framework/LocalizeManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/UIManager.h"
#include "framework/UIWarning.h"
#include "network/ApiNetworkManager.h"
#include "network/ReplyDispatcher.h"
#include "packets/DateTime.h"
#include "packets/PacketSerializer.h"
#include "platform/AssetLoader.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/UiDriver.h"
#include "platform/WallClock.h"

namespace tqv::test {

// Records the class name of every reply it applies, then runs the test's hook.
class RecordingDispatcher : public ReplyDispatcher {
public:
    RecordingDispatcher(std::vector<std::string>& applied, std::function<void(ReplyPacket&)>& hook)
        : applied_(applied), hook_(hook) {}
    void Invoke(ReplyPacket& packet) override {
        applied_.emplace_back(packet.ClassName());
        if (hook_)
            hook_(packet);
    }

private:
    std::vector<std::string>& applied_;
    std::function<void(ReplyPacket&)>& hook_;
};

class NetworkFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr const char* kBaseUrl = "http://game.test:8470/api/";

    // The game server's base address in the build-type settings.
    virtual std::string ServerBaseUrl() const { return kBaseUrl; }

    void SetUp() override {
        ResetAll();
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tqv_network_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        WriteFile("groups/BuiltIn.json", R"({"label": "BuiltIn", "assets": [
            {"name": "BuildSetting", "type": "BuildSettingSO", "file": "settings/BuildSetting.json"},
            {"name": "BuildTypeSetting_Test", "type": "BuildTypeSettingSO", "file": "settings/BuildTypeSetting_Test.json"}]})");
        WriteFile("settings/BuildSetting.json", R"({"buildType": "Test", "buildNo": 7})");
        WriteFile("settings/BuildTypeSetting_Test.json", R"({"serverBaseUrl": ")" + ServerBaseUrl() + "\"}");
        WriteFile("groups/Template.json", R"({"label": "Template", "assets": [
            {"name": "UIParent", "type": "Template"}, {"name": "UIWarning", "type": "Template"}]})");

        platform::Paths::SetPersistentDataPath(root_ / "data");
        platform::KeyValueStore::Reload();
        MyPlayerPrefs::ResetCaches();
        RegisterFrameworkSettingAssets();
        RegisterFrameworkTemplates();
        ASSERT_TRUE(platform::AssetLoader::Open(root_.string()));
        LoadGroup("BuiltIn");
        LoadGroup("Template");
        UIManager::Instance().Initialize();

        platform::HttpClient::Set(http_);
        platform::WallClock::Set(clock_);
        platform::Time::SetRealtimeSource([this] { return realtime_; });
        ApiNetworkManager::SetReplyDispatcherFactory(
            [this] { return std::make_unique<RecordingDispatcher>(applied_, onApply_); });
    }

    void TearDown() override {
        DrainWorkers();
        ResetAll();
        platform::HttpClient::Set(nullptr);
        platform::WallClock::Set(nullptr);
        platform::Time::SetRealtimeSource(nullptr);
        ApiNetworkManager::SetReplyDispatcherFactory(nullptr);
        GameSettings::ActiveCheat = false;
        MyPlayerPrefs::ResetCaches();
        platform::Paths::SetPersistentDataPath("");
        platform::KeyValueStore::Reload();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    static void ResetAll() {
        AssetManager::ResetInstance();
        LocalizeManager::ResetInstance();
        platform::Engine::Reset();
        platform::AssetLoader::ResetTestControls();
        platform::SceneManager::ClearRegistry();
        platform::Templates::ClearRegistry();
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

    static ApiNetworkManager& StartNetwork() {
        ApiNetworkManager::Instance().Initialize();
        return ApiNetworkManager::Instance();
    }

    static void Frame(float dt = kFrame) { platform::Engine::Step(dt); }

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

    // 2024-05-01T12:00:00Z, a Wednesday; the device is nine hours ahead of UTC.
    static DateTime At(int hour, int minute, int second, int day = 1) {
        using namespace std::chrono;
        return *DateTime::FromUtc(year(2024) / May / day, hours(hour) + minutes(minute) + seconds(second));
    }
    void SetDeviceUtc(DateTime time) { clock_->Set(time.ToSystemTime()); }

    static UIWarning& Warning() { return *UIManager::Instance().GetUI<UIWarning>(); }
    static std::string WarningText() { return platform::UiDriver::GetText("UIWarning/textMsg"); }

    std::filesystem::path root_;
    std::shared_ptr<FakeHttpClient> http_ = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FixedWallClock> clock_ = std::make_shared<platform::FixedWallClock>(
        At(12, 0, 0).ToSystemTime(), std::chrono::hours(9), "Asia/Seoul");
    double realtime_ = 1000.0;
    std::vector<std::string> applied_;
    std::function<void(ReplyPacket&)> onApply_;
};

}  // namespace tqv::test
