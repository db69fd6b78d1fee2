#pragma once
// Shared set-up of the mob skill tests: the skill fixture with the shipped "IngameRes" groups of
// the units and the mob skills, a character standing still in a run, and mobs from the pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/Mob.h"
#include "battle/UnitContent.h"
#include "skills/mob/MobSkillContent.h"
#include "support/SkillFixture.h"
#include "support/StandStill.h"

namespace tqv::test {

class MobSkillFixture : public SkillFixture {
protected:
    // A power of two, so frame sums stay exact.
    static constexpr float kFrame = 1.0f / 64;
    static constexpr int kMobId = 1;

    MobSkillFixture() : SkillFixture("skills_mob") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SkillFixture::SetUp());
        canvas_ = platform::GameObject::Create("effectCanvas");
        manager_->effectCanvas = &canvas_->transform();
        StatManager::Instance().health = 1000;
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayer");
        ASSERT_NE(object, nullptr);
        player_ = object->GetComponent<SinglePlayer>();
        player_->Init(manager_, std::make_unique<StandStill>());
        manager_->myPlayer = player_;
        manager_->players.push_back(player_);
    }

    void AddContent() override {
        RegisterUnitContent();
        RegisterMobSkillContent();
        AddMoreContent();
        WriteShippedGroup("IngameRes_MobSkills.json");
        WriteUnitGroup({"SinglePlayer", "SinglePlayMob"});
    }
    // Registers further templates before "IngameRes" loads.
    virtual void AddMoreContent() {}

    // One frame of the run: the engine, then the dead mobs' skills as the run's own step does.
    void Frame() {
        platform::Engine::Step(kFrame);
        manager_->MobSkillProc();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A mob of the record kMobId, with the pattern given (0: none).
    Mob* SpawnMob(platform::Vector3 at, int patternId = 0) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob");
        auto* mob = object->GetComponent<Mob>();
        MobData row = *DataManager::Instance()->Mob().GetByDataId(kMobId);
        row.PatternId = patternId;
        object->transform().SetPosition(at);
        mob->Init(row, "normal", 1, 1, player_, manager_);
        mob->transform().SetPosition(at);
        manager_->singlePlayMobs.push_back(mob);
        return mob;
    }

    // The skill of that template from the pool, initialised for the mob.
    template <typename T>
    T* TakeSkill(const std::string& key, Mob* owner) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", key);
        T* skill = object ? object->GetComponent<T>() : nullptr;
        if (skill)
            skill->Init(owner);
        return skill;
    }

    float Hp() const { return player_->GetCurHp(); }

    platform::GameObject* canvas_ = nullptr;
};

}  // namespace tqv::test
