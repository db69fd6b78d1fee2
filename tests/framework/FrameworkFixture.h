#pragma once
// Shared set-up of the framework tests: a clean engine and clean managers before and after each
// test, and a temporary asset manifest that a test fills with its own groups.
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/AssetManager.h"
#include "framework/LocalizeManager.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"

namespace tqv::test {

class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tqv_framework_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "groups");
    }

    void TearDown() override {
        ResetAll();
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

    // Writes groups/<label>.json with the given JSON array of assets and reopens the manifest.
    void WriteGroup(const std::string& label, const std::string& assetsJson) {
        std::ofstream(root_ / "groups" / (label + ".json"))
            << R"({"label": ")" << label << R"(", "assets": )" << assetsJson << "}";
        ASSERT_TRUE(platform::AssetLoader::Open(root_.string()));
    }

    void WriteFile(const std::string& relativePath, const std::string& text) {
        std::filesystem::create_directories((root_ / relativePath).parent_path());
        std::ofstream(root_ / relativePath) << text;
    }

    // Loads the group through the asset manager and steps frames until it has completed.
    static void LoadGroup(const std::string& label) {
        bool done = false;
        AssetManager::Instance().LoadAll(label, [&done](bool, const std::string&) { done = true; });
        ASSERT_TRUE(platform::Engine::RunUntil([&done] { return done; }, 20));
    }

    static void Frames(int count) { platform::Engine::Run(count); }

    std::filesystem::path root_;
};

}  // namespace tqv::test
