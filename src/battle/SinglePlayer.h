#pragma once
// The player's character in a run: hp, experience and level, the run's gold and kills, and the
// ordered list of its skills. Moves by its controller, times the attack beat, steps its skills.
#include <memory>
#include <vector>

#include "battle/IPlayerController.h"
#include "data/SkillData.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tqv {

class PlayManager;
class PlayerSkill;

class SinglePlayer : public platform::Component {
public:
    // One target, or none: gold boxes within range, then living mobs within range, by distance
    // (farthest first unless isAscending), the first whose flat direction is within angle degrees
    // of prevMoveDir.
    platform::Transform* GetTarget(float angle, float range, bool isAscending);
    platform::Transform* GetTarget(float angle, float minRange, float range, bool isAscending);

    void AttackBy(float damage, const platform::Vector3& attackPosition, float stunTime,
                  float knockbackDistance);
    void AddCurHP(float value);
    void AddExp(int exp);
    void AddMoney(int money);
    void SetExpRange();
    void OnSelectedSkills(const SkillData& skill);
    void RemoveAllSkill();
    // The offered records (the selectable skills, at most 3).
    std::vector<const SkillData*> GetSinglePlaySelectSkills();
    int GetSkillLevel(int id) const;
    std::vector<const SkillData*> HasPlayerSkillDatas() const;
    int GetTotalKillScore() const;
    void AddEliteKillScore(int value);
    void AddBossKillScore(int value);
    void AddNormalKillScore(int value);
    bool IsActiveSkillSlotFull() const;
    bool IsPassiveSkillSlotFull() const;
    void ResetSkills() {}

    void SetController(std::unique_ptr<IPlayerController> controller);

    PlayManager* playManager = nullptr;
    platform::Vector3 prevMoveDir{1, 0, 0};
    float curHp = 0;
    bool isDie = false;
    int level = 1;
    long long exp_ = 0;
    long long expMax = 0;
    PlayerSkill* basePlayerSkill = nullptr;
    std::vector<PlayerSkill*> playerSkills;
    int skillAttackMaxCount = 6;
    int skillPassiveMaxCount = 6;
    bool undeadMode = false;
    // The skeleton display object (x scale sign tells the facing).
    platform::GameObject* skeletonObject = nullptr;

private:
    std::unique_ptr<IPlayerController> controller_;
};

}  // namespace tqv
