#pragma once
// Shared set-up of the player skill tests: the shipped tables, a clean engine, the shipped
// "IngameRes" group of the player skills loaded from a scratch manifest, and a character in a run.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/PlayerSkillContent.h"
#include "support/EngineFixture.h"

namespace tqv::test {

class PlayerSkillFixture : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    PlayerSkillFixture() : EngineFixture("skills_player") {}

    void SetUp() override {
        ResetAll();
        if (!DataManager::Instance()) {
            ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                                std::make_shared<ClientDataByteReader>())
                            .ok);
        }
        RegisterPlayerSkillContent();
        WriteFile("groups/IngameRes_PlayerSkills.json",
                  ReadShipped("content/assets/groups/IngameRes_PlayerSkills.json"));
        AddMoreContent();
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("IngameRes");

        // The run manager's fields only: its own run flow stays off.
        PlayManager::Instance().SetEnabled(false);
        player_ = platform::GameObject::Create("Player")->AddComponent<SinglePlayer>();
        player_->playManager = &PlayManager::Instance();
        player_->gameObject().SetTag("Player");
    }

    void TearDown() override { ResetAll(); }

    // Registers further templates and writes their group files before "IngameRes" loads.
    virtual void AddMoreContent() {}

    static std::string ReadShipped(const std::string& relativePath) {
        std::ifstream in(std::string(TQV_SOURCE_DIR) + "/" + relativePath);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static StatManager& Stats() { return StatManager::Instance(); }
    static void Frame(float dt = kFrame) { platform::Engine::Step(dt); }
    static void Frames(int count) { platform::Engine::Run(count, kFrame); }

    // A skill component on a new object, initialised for the character.
    template <typename T>
    T* MakeSkill(int skillId, int level = 1) {
        auto* skill = platform::GameObject::Create("Skill" + std::to_string(skillId))->AddComponent<T>();
        skill->Init(player_, skillId, level);
        return skill;
    }

    SinglePlayer* player_ = nullptr;
};

}  // namespace tqv::test
