#pragma once
// Shared set-up of the unit tests: the shipped tables, a run manager and stat manager reset for each
// test, the shipped unit and body groups, recording skills in the "IngameRes" group, and frame stepping.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/BuddyContent.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayMobSkill.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "battle/UnitContent.h"
#include "battle/links/IItemIndicator.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/AssetLoader.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "support/EngineFixture.h"
#include "support/RecordingIndicator.h"

namespace tqv::test {

// A player skill that counts what the unit asks of it.
class RecordingSkill : public PlayerSkill {
public:
    void Active() override { ++actives; }
    void Proc() override { ++procs; }
    void ClearProc() override { ++clears; }
    int actives = 0;
    int procs = 0;
    int clears = 0;
};

// A mob skill that records when it fires.
class RecordingMobSkill : public SinglePlayMobSkill {
public:
    void Init(Mob* mob) override {
        SinglePlayMobSkill::Init(mob);
        ++inits;
    }
    void Active() override { fired.push_back(platform::Time::TimeSinceStart()); }
    void Proc() override { ++procs; }
    void ClearProc() override { ++clears; }
    int inits = 0;
    int procs = 0;
    int clears = 0;
    std::vector<double> fired;
};

// A controller whose direction the test sets.
class ScriptedController : public IPlayerController {
public:
    void Init(SinglePlayer&) override {}
    void Update(SinglePlayer& player) override { player.moveDir = dir; }
    void OnLevelUp(SinglePlayer&) override { ++levelUps; }
    platform::Vector3 dir{};
    int levelUps = 0;
};

class UnitFixture : public EngineFixture {
protected:
    UnitFixture() : EngineFixture("battle_units") {}

    // Skill templates left out of the group, to see a missing template handled.
    virtual std::set<std::string> MissingTemplates() const { return {}; }

    void SetUp() override {
        ResetAll();
        ASSERT_TRUE(DataManager::Initialize(TQV_SOURCE_DIR "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        RegisterUnitContent();
        std::string assets;
        const auto add = [&assets](const std::string& key) {
            if (!assets.empty())
                assets += ",";
            assets += R"({"name": ")";
            assets += key;
            assets += R"(", "type": "Template"})";
        };
        std::set<std::string> keys;
        for (const SkillData& row : DataManager::Instance()->Skill().All())
            keys.insert(row.TemplateKey);
        for (const std::string& key : keys) {
            if (MissingTemplates().count(key))
                continue;
            platform::Templates::Register(
                key, [](platform::GameObject& root) { root.AddComponent<RecordingSkill>(); });
            add(key);
        }
        for (const MobSkillPatternData& row : DataManager::Instance()->MobSkillPattern().All()) {
            if (MissingTemplates().count(row.TemplateKey) ||
                platform::Templates::IsRegistered(row.TemplateKey))
                continue;
            platform::Templates::Register(
                row.TemplateKey, [](platform::GameObject& root) { root.AddComponent<RecordingMobSkill>(); });
            add(row.TemplateKey);
        }
        // The damage numbers come from the buddy piece's content.
        RegisterBuddyContent();
        add("DamageText");
        platform::Templates::Register(
            "UIItemIndicator", [](platform::GameObject& root) { root.AddComponent<RecordingIndicator>(); });
        // The shipped unit and body groups with the skeleton documents, and the test doubles.
        const std::filesystem::path shipped = std::filesystem::path(TQV_SOURCE_DIR) / "content/assets";
        std::filesystem::create_directories(Root() / "groups");
        for (const char* file : {"IngameRes_Units.json", "Skeleton.json", "Skeleton_Units.json"})
            std::filesystem::copy_file(shipped / "groups" / file, Root() / "groups" / file);
        std::filesystem::copy(shipped / "skeleton", Root() / "skeleton");
        std::ofstream(Root() / "groups" / "IngameRes_TestDoubles.json")
            << R"({"label": "IngameRes", "assets": [)" << assets << "]}";
        std::ofstream(Root() / "groups" / "Template.json")
            << R"({"label": "Template", "assets": [{"name": "UIItemIndicator", "type": "Template"}]})";
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("IngameRes");
        LoadGroup("Skeleton");
        LoadGroup("Template");
        manager = &PlayManager::Instance();
        // The units are driven by hand here: the manager does not start a run of its own.
        manager->SetEnabled(false);
    }

    void TearDown() override {
        ResetAll();
        DataManager::Reset();
    }

    static StatManager& Stats() { return StatManager::Instance(); }

    // The run's own unit from the pool, initialised with a scripted controller and the given start skills.
    SinglePlayer* SpawnPlayer(std::vector<std::pair<int, int>> startSkills = {{1, 1}}, float health = 100) {
        Stats().health = health;
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayer");
        EXPECT_NE(object, nullptr);
        auto* player = object->GetComponent<SinglePlayer>();
        for (auto& [id, startLevel] : Stats().startSkillLevels)
            startLevel = 0;
        for (const auto& [id, startLevel] : startSkills)
            Stats().startSkillLevels[id] = startLevel;
        auto owned = std::make_unique<ScriptedController>();
        controller = owned.get();
        player->Init(manager, std::move(owned));
        manager->myPlayer = player;
        manager->players.push_back(player);
        return player;
    }

    static const MobData& MobRow(int id) { return *DataManager::Instance()->Mob().GetByDataId(id); }

    Mob* SpawnMob(const MobData& data, SinglePlayer* target = nullptr, float hpRate = 1, float atkRate = 1,
                  const std::string& type = "normal") {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob");
        EXPECT_NE(object, nullptr);
        auto* mob = object->GetComponent<Mob>();
        mob->Init(data, type, hpRate, atkRate, target, manager);
        manager->singlePlayMobs.push_back(mob);
        return mob;
    }

    // Steps whole frames of 0.25 s (exact in binary) for the given simulated seconds.
    static void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds / 0.25f + 0.5f);
        for (int i = 0; i < frames; ++i)
            platform::Engine::Step(0.25f);
    }

    static std::vector<int> Ids(const std::vector<const SkillData*>& rows) {
        std::vector<int> ids;
        for (const SkillData* row : rows)
            ids.push_back(row->Id);
        return ids;
    }

    static RecordingSkill* Recording(PlayerSkill* skill) { return dynamic_cast<RecordingSkill*>(skill); }

    PlayManager* manager = nullptr;
    ScriptedController* controller = nullptr;
};

}  // namespace tqv::test
