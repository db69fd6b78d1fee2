#pragma once
// A run for the player skills: the character's own unit with the fireball as its start skill, and
// mobs from the pool, so contacts come from the physics step and hits through the mob's hit entry.
#include <memory>

#include "PlayerSkillFixture.h"
#include "battle/Mob.h"
#include "battle/UnitContent.h"
#include "platform/Animator.h"
#include "platform/Skeleton.h"
#include "skills/player/SinglePlaySkillFireball.h"
#include "support/StandStill.h"

namespace tqv::test {

constexpr int kRunFireball = 1;
constexpr int kRunMobId = 1;

class RunFixture : public PlayerSkillFixture {
protected:
    void AddMoreContent() override {
        RegisterUnitContent();
        WriteUnitGroup({"SinglePlayer", "SinglePlayMob"});
    }

    void SetUp() override {
        PlayerSkillFixture::SetUp();
        Stats().health = 100;
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayer");
        ASSERT_NE(object, nullptr);
        unit_ = object->GetComponent<SinglePlayer>();
        Stats().StartSkillLevels() = {{kRunFireball, 1}};
        unit_->Init(manager_, std::make_unique<StandStill>());
        unit_->prevMoveDir = {1, 0, 0};
        manager_->myPlayer = unit_;
        manager_->players.push_back(unit_);
        fireball_ = dynamic_cast<SinglePlaySkillFireball*>(unit_->basePlayerSkill);
        ASSERT_NE(fireball_, nullptr);
    }

    Mob* SpawnMob(platform::Vector3 at) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob");
        auto* mob = object->GetComponent<Mob>();
        mob->Init(*DataManager::Instance()->Mob().GetByDataId(kRunMobId), "normal", 1, 1, unit_, manager_);
        mob->transform().SetPosition(at);
        manager_->singlePlayMobs.push_back(mob);
        return mob;
    }

    // The unit's attack beat: waits until the unit starts its attack at a target, then lands the
    // attack animation's event, which fires the base-attack skills.
    bool Beat() {
        auto* animator = unit_->skeletonObject->GetComponent<platform::Animator>();
        if (!platform::Engine::RunUntil([&] { return animator->IsTriggerSet("isAtk"); }, 120, kFrame))
            return false;
        unit_->skeletonObject->GetComponent<platform::SkeletonAnimation>()->onEvent("attack");
        return true;
    }

    float Dealt() const {
        const auto found = manager_->skilldmgs.find(kRunFireball);
        return found != manager_->skilldmgs.end() ? found->second : 0;
    }

    SinglePlayer* unit_ = nullptr;
    SinglePlaySkillFireball* fireball_ = nullptr;
};

}  // namespace tqv::test
