#pragma once
// Shared set-up of the beat launcher tests: the skill fixture with the shipped "IngameRes"
// templates of the beat launchers and of the units, the run's collision matrix, a character standing still
// and mobs from the pool, so contacts come from the physics step and hits through the mob's hit
// entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleLayers.h"
#include "battle/Mob.h"
#include "battle/PlayerSkill.h"
#include "battle/UnitContent.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "skills/player/beat/BeatSkillContent.h"
#include "support/SkillFixture.h"

namespace tqv::test {

constexpr int kFireball = 1;
constexpr int kKnife = 13;
constexpr int kChainThrust = 17;
constexpr int kStoneHammer = 18;
constexpr int kWaterBubble = 19;
constexpr int kWindShot = 22;
constexpr int kHellFire = 31;
constexpr int kExcalibur = 32;
constexpr int kQuadrupleExecution = 33;
constexpr int kStoneSpike = 34;
constexpr int kAquaWave = 35;
constexpr int kPulseCannon = 36;

class BeatFixture : public SkillFixture {
protected:
    BeatFixture() : SkillFixture("skills_beat") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SkillFixture::SetUp());
        BattleLayer::ApplyCollisionMatrix();
        canvas_ = platform::GameObject::Create("effectCanvas");
        manager_->effectCanvas = &canvas_->transform();
        AddPlayer();
        player_->prevMoveDir = {1, 0, 0};
    }

    void AddContent() override {
        RegisterBeatSkillContent();
        RegisterUnitContent();
        WriteShippedGroup("IngameRes_BeatSkills.json");
        WriteShippedGroup("IngameRes_Units.json");
    }

    template <typename Done>
    static bool RunUntil(Done done, int frames) {
        return platform::Engine::RunUntil(done, frames, kFrame);
    }

    // A launcher taken from the pool under its record's template key, stepped every frame by the
    // character as the battle core does, with Count set to count.
    template <typename T>
    T* MakeLauncher(int skillId, int count = 1, int level = 1) {
        const SkillData* record = DataManager::Instance()->Skill().GetByDataId(skillId);
        EXPECT_NE(record, nullptr);
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", record->TemplateKey);
        EXPECT_NE(object, nullptr);
        auto* launcher = object->GetComponent<T>();
        EXPECT_NE(launcher, nullptr);
        launcher->Init(player_, skillId, level);
        Stats().skillCountUps[skillId] = count - static_cast<int>(launcher->Count());
        player_->playerSkills.push_back(launcher);
        return launcher;
    }

    // A standing mob of the shipped first record with plenty of health, listed as a target.
    // A mob left off the list is never aimed at.
    Mob* SpawnMob(platform::Vector3 at, const std::string& mobType = "normal", bool listed = true) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob");
        auto* mob = object->GetComponent<Mob>();
        mob->Init(*DataManager::Instance()->Mob().GetByDataId(1), mobType, 1000, 1, player_, manager_);
        mob->transform().SetPosition(at);
        mob->SetMoveSpeed(0);
        if (listed)
            manager_->singlePlayMobs.push_back(mob);
        mobs_.push_back({mob, mob->CurHp()});
        return mob;
    }

    // Hits the mob has taken from launcher, each worth the launcher's damage.
    int Hits(const Mob* mob, const PlayerSkill& launcher) const {
        for (const auto& [spawned, hp] : mobs_)
            if (spawned == mob)
                return static_cast<int>(std::lround((hp - mob->CurHp()) / PerHit(launcher)));
        return -1;
    }
    static float PerHit(const PlayerSkill& launcher) { return launcher.Damage() * Stats().Damage(); }

    // The distinct objects the pool hands out for a name, up to count.
    static std::set<platform::GameObject*> Take(const std::string& key, int count) {
        std::set<platform::GameObject*> taken;
        for (int i = 0; i < count; ++i)
            taken.insert(ObjectPoolManager::Instance().Get("IngameRes", key));
        return taken;
    }

    // The T components of every active object in the loaded scenes.
    template <typename T>
    static std::vector<T*> Live() {
        std::vector<T*> found;
        for (platform::Scene* scene : platform::SceneManager::LoadedScenes())
            for (platform::GameObject* root : scene->RootObjects())
                Collect(root->transform(), found);
        return found;
    }
    template <typename T>
    static void Collect(const platform::Transform& at, std::vector<T*>& found) {
        if (!at.gameObject().ActiveSelf())
            return;
        if (T* component = at.gameObject().GetComponent<T>())
            found.push_back(component);
        for (const platform::Transform* child : at.Children())
            Collect(*child, found);
    }

    std::size_t HitEffects() const { return canvas_->transform().Children().size(); }

    platform::GameObject* canvas_ = nullptr;
    std::vector<std::pair<Mob*, float>> mobs_;
};

}  // namespace tqv::test
