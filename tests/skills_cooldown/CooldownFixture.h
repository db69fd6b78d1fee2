#pragma once
// Shared set-up of the cooldown launcher tests: the shipped tables, a clean engine, the shipped
// "IngameRes" groups of the player skills, the cooldown skills and the units, a character in a run
// and mobs from the pool, so contacts come from the physics step and hits through the mob's entry.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "battle/UnitContent.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/PlayerSkillContent.h"
#include "skills/player/cooldown/CooldownSkillContent.h"
#include "support/EngineFixture.h"

namespace tqv::test {

// A launcher as the character drives it: stepped once per frame. Fire is one shot by hand: a
// projectile from the pool, initialised with the arguments after the launcher, and made live.
template <typename Launcher>
class Stepped : public Launcher {
public:
    void Update() override { this->Proc(); }

    template <typename P, typename... Args>
    P* Fire(const Args&... args) {
        P* projectile = this->template TakeProjectile<P>();
        if (projectile) {
            projectile->Init(this, args...);
            this->AddLive(projectile);
        }
        return projectile;
    }
};

class CooldownFixture : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kMobId = 1;

    CooldownFixture() : EngineFixture("skills_cooldown") {}

    void SetUp() override {
        ResetAll();
        if (!DataManager::Instance()) {
            ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                                std::make_shared<ClientDataByteReader>())
                            .ok);
        }
        RegisterPlayerSkillContent();
        RegisterCooldownSkillContent();
        RegisterUnitContent();
        for (const char* group : {"IngameRes_PlayerSkills.json", "IngameRes_CooldownSkills.json"})
            WriteFile(std::string("groups/") + group,
                      ReadShipped(std::string("content/assets/groups/") + group));
        WriteFile("groups/IngameRes_Units.json", R"({"label": "IngameRes", "assets": [
            {"name": "SinglePlayMob", "type": "Template"}]})");
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("IngameRes");

        // The run manager's fields only: its own run flow stays off.
        manager_ = &PlayManager::Instance();
        manager_->SetEnabled(false);
        player_ = platform::GameObject::Create("Player")->AddComponent<SinglePlayer>();
        player_->playManager = manager_;
        player_->gameObject().SetTag("Player");
        player_->prevMoveDir = {1, 0, 0};
        manager_->myPlayer = player_;
    }

    void TearDown() override { ResetAll(); }

    static std::string ReadShipped(const std::string& relativePath) {
        std::ifstream in(std::string(TQV_SOURCE_DIR) + "/" + relativePath);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static StatManager& Stats() { return StatManager::Instance(); }
    static void Frame(float dt = kFrame) { platform::Engine::Step(dt); }
    static void Frames(int count, float dt = kFrame) { platform::Engine::Run(count, dt); }

    // A stepped launcher on a new object, initialised for the character.
    template <typename T>
    Stepped<T>* MakeLauncher(int skillId, int level = 1) {
        auto* skill =
            platform::GameObject::Create("Skill" + std::to_string(skillId))->AddComponent<Stepped<T>>();
        skill->Init(player_, skillId, level);
        return skill;
    }

    // A standing mob from the pool with health enough for any test.
    Mob* SpawnMob(platform::Vector3 at, const char* type = "normal") {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob");
        auto* mob = object->GetComponent<Mob>();
        mob->Init(*DataManager::Instance()->Mob().GetByDataId(kMobId), type, 1e6f, 1, player_, manager_);
        mob->transform().SetPosition(at);
        mob->StopMoving(1e9f, nullptr);
        manager_->singlePlayMobs.push_back(mob);
        return mob;
    }

    // An orthographic camera looking straight down at the origin: the viewport spans world x and z
    // from -5 to 5.
    static platform::Camera* MakeTopCamera() {
        platform::GameObject* object = platform::GameObject::Create("MainCamera");
        object->SetTag("MainCamera");
        object->transform().SetPosition({0, 10, 0});
        object->transform().SetRotation(platform::Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}));
        auto* camera = object->AddComponent<platform::Camera>();
        camera->orthographic = true;
        return camera;
    }

    // The damage the run has booked for a skill.
    float Dealt(int skillId) const {
        const auto found = manager_->skilldmgs.find(skillId);
        return found != manager_->skilldmgs.end() ? found->second : 0;
    }

    PlayManager* manager_ = nullptr;
    SinglePlayer* player_ = nullptr;
};

}  // namespace tqv::test
