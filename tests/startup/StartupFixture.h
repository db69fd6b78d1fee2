#pragma once
// Set-up of the start-up tests: a clean engine and clean managers, the shipped asset manifest,
// recording fake services, the fake game server, an empty data folder, and everything the
// start-up flow registers by name.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FakeGameServer.h"
#include "base/ResetRegistry.h"
#include "data/DataManager.h"
#include "framework/AdsManager.h"
#include "framework/AnalyticsManager.h"
#include "framework/AssetManager.h"
#include "framework/BuildTypeSettingSO.h"
#include "framework/LocalizeManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/SocialSdkManager.h"
#include "framework/SoundManager.h"
#include "framework/TimeScale.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "platform/Application.h"
#include "platform/AssetDownloadRecord.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FakeServices.h"
#include "platform/InputMethod.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/Templates.h"
#include "platform/UiDriver.h"
#include "startup/DummyLobbyMainPanel.h"
#include "startup/LoadingPage.h"
#include "startup/StartupContent.h"
#include "startup/StartupScenes.h"
#include "support/ScopedGlobals.h"
#include "support/ScratchFolder.h"

namespace tqv::test {

class StartupFixture : public ::testing::Test {
protected:
    using LoadTask = LoadingPage::LoadTask;

    void SetUp() override {
        platform::Paths::SetPersistentDataPath(data_.Path());
        ResetAll();
        ASSERT_TRUE(platform::AssetLoader::Open((platform::Paths::ContentRoot() / "assets").string()));
        RegisterStartupContent();
    }

    void TearDown() override {
        ResetAll();
        platform::Paths::SetPersistentDataPath("");
        platform::KeyValueStore::Reload();
    }

    // Everything that joined the reset registry, then this fixture's fakes, the fake game server
    // emptied and installed as the HTTP client.
    void ResetAll() {
        base::ResetRegistry::ResetAll();
        platform::Services::InstallFakes();
        platform::Services::Current().social.reset();
        Server().Clear();
        serverInstalled_.emplace(FakeGameServer::Shared());
    }

    static FakeGameServer& Server() { return *FakeGameServer::Shared(); }

    // Steps frames until the condition holds. Replies come from worker threads, so the wait is
    // bounded by real time rather than by a frame count.
    static bool RunUntil(const std::function<bool()>& condition, double seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            platform::Engine::Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return true;
    }

    static void Frames(int count) { platform::Engine::Run(count); }

    static void SkipDownload() { ASSERT_TRUE(platform::AssetDownloadRecord::MarkDownloaded({"Download"})); }

    static void StartFirstScene() { platform::SceneManager::LoadSceneAsync(StartupScenes::kLoadingScene); }

    static LoadingPage* Page() {
        platform::GameObject* page = platform::UiDriver::Find("LoadingPage");
        return page ? page->GetComponent<LoadingPage>() : nullptr;
    }

    static LoadingPage& WaitForPage() {
        EXPECT_TRUE(RunUntil([] { return Page() != nullptr; }));
        return *Page();
    }

    static bool TaskDone(LoadTask task) { return Page() && Page()->IsLoadTaskDone(task); }

    static std::string ActiveSceneName() {
        platform::Scene* scene = platform::SceneManager::ActiveScene();
        return scene ? scene->Name() : "";
    }

    static std::string Text(const std::string& path) { return platform::UiDriver::GetText(path); }

    // The shipped tables, sent inline as the local server does with --inline-tables.
    static ReplyPackets::DataVersionResult InlineTablesReply() {
        ReplyPackets::DataVersionResult reply;
        reply.ReplyCode = ReplyCode::Success;
        for (const auto& entry :
             std::filesystem::directory_iterator(platform::Paths::ContentRoot() / "tables")) {
            if (entry.path().extension() != ".xml")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            const std::string document = bytes.str();
            reply.DataBytes.emplace_back(entry.path().stem().string(),
                                         Bytes(document.begin(), document.end()));
        }
        return reply;
    }

    ScratchFolder data_{"startup"};
    std::optional<ScopedHttpClient> serverInstalled_;
};

}  // namespace tqv::test
