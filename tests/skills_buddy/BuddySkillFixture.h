#pragma once
// A run for the buddy skills: the skill fixture with the shipped asset groups of the units, the buddy and its
// skills, a character standing at the origin, a buddy beside it that keeps its place, and standing
// mobs from the pool, so contacts come from the physics step and hits through the mob's hit entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Buddy.h"
#include "battle/BuddyContent.h"
#include "battle/BuddySkill.h"
#include "battle/Mob.h"
#include "battle/UnitContent.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "skills/buddy/BuddyLauncher.h"
#include "skills/buddy/BuddySkillContent.h"
#include "support/SkillFixture.h"

namespace tqv::test {

class BuddySkillFixture : public SkillFixture {
protected:
    static constexpr int kMobId = 1;
    // Projectile and splash objects of every buddy skill kind.
    static constexpr const char* kProjectileKeys[] = {
        "BuddyChainThrust", "BuddyFireScratch", "BuddyHammerSmash",    "BuddySecondFire",
        "BuddyWindShot",    "BuddyWaterBubble", "BuddyBubbleExplosion"};

    BuddySkillFixture() : SkillFixture("skills_buddy") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SkillFixture::SetUp());
        // The character's fields only: its own steps stay off.
        player_ = platform::GameObject::Create("Player")->AddComponent<SinglePlayer>();
        player_->SetEnabled(false);
        player_->playManager = manager_;
        manager_->myPlayer = player_;
    }

    void AddContent() override {
        RegisterUnitContent();
        RegisterBuddyContent();
        RegisterBuddySkillContent();
        WriteShippedGroup("IngameRes_Buddy.json");
        WriteShippedGroup("IngameRes_BuddySkills.json");
        WriteUnitGroup({"SinglePlayMob"});
    }

    // The tables are read again for each test.
    void TearDown() override {
        SkillFixture::TearDown();
        DataManager::Reset();
    }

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
        manager_->buddies.push_back(buddy_);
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
        mob->Init(*DataManager::Instance()->Mob().GetByDataId(kMobId), "normal", 1000, 1, player_, manager_);
        mob->SetMoveSpeed(0);
        mob->transform().SetPosition(at);
        manager_->singlePlayMobs.push_back(mob);
        return mob;
    }

    // Lets the buddy find its target, then lands its attack animation's event.
    void Attack() {
        Frames(1);
        buddy_->StartAttack();
    }

    float Dealt() const {
        const auto found = manager_->buddyDmgs.find(buddy_->Id());
        return found == manager_->buddyDmgs.end() ? 0 : found->second;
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
