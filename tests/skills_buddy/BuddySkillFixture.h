#pragma once
// A run for the buddy skills: the shipped tables and asset groups of the units, the buddy and its
// skills, a character standing at the origin, a buddy beside it that keeps its place, and standing
// mobs from the pool, so contacts come from the physics step and hits through the mob's hit entry.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/Buddy.h"
#include "battle/BuddyContent.h"
#include "battle/BuddySkill.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "battle/UnitContent.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyLauncher.h"
#include "skills/buddy/BuddySkillContent.h"
#include "support/EngineFixture.h"

namespace tqv::test {

class BuddySkillFixture : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kMobId = 1;
    // Projectile and splash objects of every buddy skill kind.
    static constexpr const char* kProjectileKeys[] = {
        "BuddyChainThrust", "BuddyFireScratch", "BuddyHammerSmash",    "BuddySecondFire",
        "BuddyWindShot",    "BuddyWaterBubble", "BuddyBubbleExplosion"};

    BuddySkillFixture() : EngineFixture("skills_buddy") {}

    void SetUp() override {
        ResetAll();
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        RegisterUnitContent();
        RegisterBuddyContent();
        RegisterBuddySkillContent();
        for (const char* group : {"IngameRes_Buddy.json", "IngameRes_BuddySkills.json"})
            WriteFile(std::string("groups/") + group,
                      ReadShipped(std::string("content/assets/groups/") + group));
        WriteFile("groups/IngameRes_Units.json", R"({"label": "IngameRes", "assets": [
            {"name": "SinglePlayMob", "type": "Template"}]})");
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("IngameRes");

        // The run manager's and the character's fields only: their own steps stay off.
        run_ = &PlayManager::Instance();
        run_->SetEnabled(false);
        player_ = platform::GameObject::Create("Player")->AddComponent<SinglePlayer>();
        player_->SetEnabled(false);
        player_->playManager = run_;
        run_->myPlayer = player_;
    }

    void TearDown() override {
        ResetAll();
        DataManager::Reset();
    }

    static std::string ReadShipped(const std::string& relativePath) {
        std::ifstream in(std::string(TQV_SOURCE_DIR) + "/" + relativePath);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void Frames(int count) { platform::Engine::Run(count, kFrame); }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    static const BuddySkillData& SkillRow(int id) {
        return *DataManager::Instance()->BuddySkill().GetByDataId(id);
    }
    // The shipped buddy whose first skill is that id.
    static const BuddyData* BuddyOf(int skillId) {
        for (const BuddyData& row : DataManager::Instance()->Buddy().All())
            if (!row.SkillIds.empty() && row.SkillIds.front() == skillId)
                return &row;
        return nullptr;
    }

    // A buddy of the row at the origin facing -x, its skill made from the row; it keeps its place.
    Buddy* MakeBuddy(const BuddyData& row, int level = 1) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "Buddy");
        EXPECT_NE(object, nullptr);
        buddy_ = object->GetComponent<Buddy>();
        buddy_->transform().SetPosition({});
        buddy_->Init(row, level, player_, nullptr);
        run_->buddies.push_back(buddy_);
        return buddy_;
    }
    template <typename T>
    T* MakeBuddySkill(int skillId) {
        const BuddyData* row = BuddyOf(skillId);
        EXPECT_NE(row, nullptr) << "no shipped buddy has skill " << skillId;
        if (!row)
            return nullptr;
        MakeBuddy(*row);
        return buddy_->skills.empty() ? nullptr : dynamic_cast<T*>(buddy_->skills.begin()->second);
    }
    BuddySkill* Skill() const { return buddy_->skills.empty() ? nullptr : buddy_->skills.begin()->second; }

    // A mob that stands still with plenty of health.
    Mob* SpawnMob(const platform::Vector3& at) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob");
        auto* mob = object->GetComponent<Mob>();
        mob->Init(*DataManager::Instance()->Mob().GetByDataId(kMobId), "normal", 1000, 1, player_, run_);
        mob->SetMoveSpeed(0);
        mob->transform().SetPosition(at);
        run_->singlePlayMobs.push_back(mob);
        return mob;
    }

    // Lets the buddy find its target, then lands its attack animation's event.
    void Attack() {
        Frames(1);
        buddy_->StartAttack();
    }

    float Dealt() const {
        const auto found = run_->buddyDmgs.find(buddy_->Id());
        return found == run_->buddyDmgs.end() ? 0 : found->second;
    }

    // Active objects of that name in every loaded scene: pooled ones are parked inactive.
    static int ActiveCount(const std::string& name) { return static_cast<int>(Active(name).size()); }
    static std::vector<platform::GameObject*> Active(const std::string& name) {
        std::vector<platform::GameObject*> found;
        for (platform::Scene* scene : platform::SceneManager::LoadedScenes())
            for (platform::GameObject* root : scene->RootObjects())
                Collect(root->transform(), name, found);
        return found;
    }

    PlayManager* run_ = nullptr;
    SinglePlayer* player_ = nullptr;
    Buddy* buddy_ = nullptr;

private:
    static void Collect(const platform::Transform& at, const std::string& name,
                        std::vector<platform::GameObject*>& found) {
        platform::GameObject& object = at.gameObject();
        if (!object.ActiveSelf())
            return;
        if (object.Name() == name)
            found.push_back(&object);
        for (int i = 0; i < at.ChildCount(); ++i)
            Collect(*at.GetChild(i), name, found);
    }
};

}  // namespace tqv::test
