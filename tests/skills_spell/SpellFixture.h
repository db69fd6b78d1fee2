#pragma once
// Shared set-up of the meteor, witch, star, ray and ring tests: the player skill fixture with the
// shipped spell templates and the mob template, standing mobs from the pool, an effect canvas and
// a camera looking straight down on the field around the origin (x and z from -5 to 5 on screen).
#include <functional>
#include <string>
#include <vector>

#include "battle/Mob.h"
#include "battle/UnitContent.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SpellSkillContent.h"
#include "skills_player/PlayerSkillFixture.h"
#include "support/Stepped.h"

namespace tqv::test {

class SpellFixture : public PlayerSkillFixture {
protected:
    static constexpr float kScreenHalf = 5;
    static constexpr int kMobId = 1;

    void AddMoreContent() override {
        RegisterUnitContent();
        RegisterSpellSkillContent();
        WriteShippedGroup("IngameRes_SpellSkills.json");
        WriteUnitGroup({"SinglePlayMob"});
    }

    void SetUp() override {
        PlayerSkillFixture::SetUp();
        if (HasFatalFailure())
            return;
        platform::Screen::SetSize(1000, 1000);
        manager_->myPlayer = player_;
        player_->prevMoveDir = {1, 0, 0};
        platform::GameObject* eye = platform::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 10, 0});
        eye->transform().SetRotation(platform::Quaternion::Euler({90, 0, 0}));
        auto* camera = eye->AddComponent<platform::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = kScreenHalf;
        canvas_ = platform::GameObject::Create("effectCanvas");
        manager_->effectCanvas = &canvas_->transform();
    }

    // A stepped launcher on a new object, set up as its template would and initialised for the
    // character.
    template <typename T>
    Stepped<T>* MakeLauncher(int skillId, const std::function<void(T&)>& setUp = {}) {
        auto* skill =
            platform::GameObject::Create("Skill" + std::to_string(skillId))->AddComponent<Stepped<T>>();
        if (setUp)
            setUp(*skill);
        skill->Init(player_, skillId, 1);
        return skill;
    }

    // A standing mob from the pool with health enough for any test.
    Mob* SpawnMob(platform::Vector3 at) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob");
        auto* mob = object->GetComponent<Mob>();
        mob->Init(*DataManager::Instance()->Mob().GetByDataId(kMobId), "normal", 1e6f, 1, player_, manager_);
        mob->transform().SetPosition(at);
        mob->StopMoving(1e9f, nullptr);
        manager_->singlePlayMobs.push_back(mob);
        return mob;
    }

    // The objects of that pool name now in play.
    static std::vector<platform::GameObject*> InPlay(const std::string& name) {
        std::vector<platform::GameObject*> found;
        for (platform::Transform* child : ObjectPoolManager::Instance().transform().Children())
            if (child->gameObject().ActiveSelf() && child->gameObject().TemplateName() == name)
                found.push_back(&child->gameObject());
        return found;
    }

    float Dealt(int skillId) const {
        const auto found = manager_->skilldmgs.find(skillId);
        return found != manager_->skilldmgs.end() ? found->second : 0;
    }

    platform::GameObject* canvas_ = nullptr;
};

}  // namespace tqv::test
