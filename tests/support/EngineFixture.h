#pragma once
// Base of the fixtures of tests that run the engine with assets: resets every singleton and global
// service through the reset registry, and keeps a scratch folder for the test's asset files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "base/ResetRegistry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizeManager.h"
#include "platform/AssetLoader.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "support/ScratchFolder.h"

namespace tqv::test {

class EngineFixture : public ::testing::Test {
protected:
    explicit EngineFixture(std::string_view folderKind) : scratch_(folderKind) {}

    const std::filesystem::path& Root() const { return scratch_.Path(); }

    static void ResetAll() { base::ResetRegistry::ResetAll(); }

    // Writes a file at a path relative to the scratch folder.
    void WriteFile(const std::string& relativePath, const std::string& text) const {
        test::WriteFile(Root() / relativePath, text);
    }

    // Loads the group through the asset manager and steps frames until it has completed.
    static void LoadGroup(const std::string& label) {
        bool done = false;
        AssetManager::Instance().LoadAll(label, [&done](bool, const std::string&) { done = true; });
        ASSERT_TRUE(platform::Engine::RunUntil([&done] { return done; }, 20));
    }

private:
    ScratchFolder scratch_;
};

}  // namespace tqv::test
