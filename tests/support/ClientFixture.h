#pragma once
// Base of the fixtures of tests that drive the client's network: a scratch asset manifest with the
// build settings and the screen templates, a data folder, a fake HTTP client, a fixed wall clock
// and a hand-driven realtime clock.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkSettingAssets.h"
#include "framework/FrameworkTemplates.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/DateTime.h"
#include "platform/Http.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "support/EngineFixture.h"
#include "support/FakeHttpClient.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {

class ClientFixture : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr const char* kBaseUrl = "http://game.test:8470/api/";

    // The wall clock starts at 2024-05-01T12:00:00Z with the device's offset and time zone.
    explicit ClientFixture(std::string_view folderKind, std::chrono::seconds localOffset = {},
                           std::string timeZone = "UTC")
        : EngineFixture(folderKind),
          clock_(std::make_shared<platform::FixedWallClock>(At(12, 0, 0).ToSystemTime(), localOffset,
                                                            std::move(timeZone))) {}

    // Everything that joined the reset registry, as for every engine test.
    static void ResetClient() { ResetAll(); }

    // Writes the build settings naming the server and a template group of those templates, makes
    // the data folder, loads both groups with the framework's setting assets and templates (and
    // those registerMoreTemplates adds), starts the screens and installs the fakes.
    void SetUpClient(const std::string& serverBaseUrl, const std::vector<std::string>& templates,
                     void (*registerMoreTemplates)() = nullptr) {
        WriteFile("groups/BuiltIn.json", R"({"label": "BuiltIn", "assets": [
            {"name": "BuildSetting", "type": "BuildSettingSO", "file": "settings/BuildSetting.json"},
            {"name": "BuildTypeSetting_Test", "type": "BuildTypeSettingSO", "file": "settings/BuildTypeSetting_Test.json"}]})");
        WriteFile("settings/BuildSetting.json", R"({"buildType": "Test", "buildNo": 7})");
        WriteFile("settings/BuildTypeSetting_Test.json", R"({"serverBaseUrl": ")" + serverBaseUrl + "\"}");
        std::string templateAssets;
        for (const std::string& name : templates) {
            if (!templateAssets.empty())
                templateAssets += ", ";
            templateAssets += R"({"name": ")" + name + R"(", "type": "Template"})";
        }
        WriteFile("groups/Template.json", R"({"label": "Template", "assets": [)" + templateAssets + "]}");

        platform::Paths::SetPersistentDataPath(Root() / "data");
        platform::KeyValueStore::Reload();
        RegisterFrameworkSettingAssets();
        RegisterFrameworkTemplates();
        if (registerMoreTemplates)
            registerMoreTemplates();
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("BuiltIn");
        LoadGroup("Template");
        UIManager::Instance().Initialize();

        httpInstalled_.emplace(http_);
        clockInstalled_.emplace(clock_);
        realtimeInstalled_.emplace([this] { return realtime_; });
    }

    // Takes the data folder away again; runs after the fixture's own reset. The fakes go when the
    // fixture does.
    static void TearDownClient() {
        platform::Paths::SetPersistentDataPath("");
        platform::KeyValueStore::Reload();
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

    static void Frame(float dt = kFrame) { platform::Engine::Step(dt); }

    // 2024-05-01 (a Wednesday) at the given UTC time, or another day of May 2024.
    static DateTime At(int hour, int minute, int second, int day = 1) {
        using namespace std::chrono;
        return *DateTime::FromUtc(year(2024) / May / day, hours(hour) + minutes(minute) + seconds(second));
    }

    std::shared_ptr<FakeHttpClient> http_ = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FixedWallClock> clock_;
    double realtime_ = 1000.0;

private:
    // Installed by SetUpClient, after the fixture's reset.
    std::optional<ScopedHttpClient> httpInstalled_;
    std::optional<ScopedWallClock> clockInstalled_;
    std::optional<ScopedRealtimeSource> realtimeInstalled_;
};

}  // namespace tqv::test
