#pragma once
// Shared set-up of the cooldown launcher tests: the skill fixture with the shipped "IngameRes"
// groups of the player skills, the cooldown skills and the units, a character in a run and mobs
// from the pool, so contacts come from the physics step and hits through the mob's entry.
#include <gtest/gtest.h>

#include <string>

#include "battle/Mob.h"
#include "battle/UnitContent.h"
#include "platform/Camera.h"
#include "skills/player/PlayerSkillContent.h"
#include "skills/player/cooldown/CooldownSkillContent.h"
#include "support/SkillFixture.h"
#include "support/Stepped.h"

namespace tqv::test {

class CooldownFixture : public SkillFixture {
protected:
    static constexpr int kMobId = 1;

    CooldownFixture() : SkillFixture("skills_cooldown") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SkillFixture::SetUp());
        AddPlayer();
        player_->prevMoveDir = {1, 0, 0};
        manager_->myPlayer = player_;
    }

    void AddContent() override {
        RegisterPlayerSkillContent();
        RegisterCooldownSkillContent();
        RegisterUnitContent();
        WriteShippedGroup("IngameRes_PlayerSkills.json");
        WriteShippedGroup("IngameRes_CooldownSkills.json");
        WriteUnitGroup({"SinglePlayMob"});
    }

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
};

}  // namespace tqv::test
