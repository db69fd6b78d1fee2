#pragma once
// Base of the skill tests' fixtures: the shipped tables, a clean engine, the group "IngameRes"
// loaded from the group files the fixture writes, and the run manager with its own run flow off.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "support/EngineFixture.h"

namespace tqv::test {

class SkillFixture : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    explicit SkillFixture(std::string_view folderKind) : EngineFixture(folderKind) {}

    void SetUp() override {
        ResetAll();
        if (!DataManager::Instance()) {
            ASSERT_TRUE(DataManager::Initialize(TQV_SOURCE_DIR "/content/tables",
                                                std::make_shared<ClientDataByteReader>())
                            .ok);
        }
        AddContent();
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("IngameRes");
        // The run manager's fields only: its own run flow stays off.
        manager_ = &PlayManager::Instance();
        manager_->SetEnabled(false);
    }

    void TearDown() override { ResetAll(); }

    // Registers the templates of "IngameRes" and writes its group files.
    virtual void AddContent() = 0;

    static std::string ReadShipped(const std::string& relativePath) {
        std::string path = TQV_SOURCE_DIR "/";
        path += relativePath;
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The shipped group file of that name.
    void WriteShippedGroup(const std::string& file) const {
        WriteFile("groups/" + file, ReadShipped("content/assets/groups/" + file));
    }
    // A group file of "IngameRes" with only those unit templates.
    void WriteUnitGroup(std::initializer_list<const char*> templates) const {
        std::string assets;
        for (const char* name : templates)
            assets += std::string(assets.empty() ? "" : ", ") + R"({"name": ")" + name +
                      R"(", "type": "Template"})";
        WriteFile("groups/IngameRes_Units.json", R"({"label": "IngameRes", "assets": [)" + assets + "]}");
    }

    // The character as a bare component of the run, tagged as the player.
    void AddPlayer() {
        player_ = platform::GameObject::Create("Player")->AddComponent<SinglePlayer>();
        player_->playManager = manager_;
        player_->gameObject().SetTag("Player");
    }

    static StatManager& Stats() { return StatManager::Instance(); }
    static void Frame(float dt = kFrame) { platform::Engine::Step(dt); }
    static void Frames(int count, float dt = kFrame) { platform::Engine::Run(count, dt); }

    PlayManager* manager_ = nullptr;
    SinglePlayer* player_ = nullptr;
};

}  // namespace tqv::test
