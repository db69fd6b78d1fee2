#pragma once
// The player's character in a run: hp, experience and level, the run's gold and kills, and the
// ordered list of its skills. Moves by its controller, times the attack beat, steps its skills.
// The frame work and hp live in SinglePlayer.cpp, the skill list and targeting in
// SinglePlayerSkills.cpp, the level-up offers in SinglePlayerOffers.cpp.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "battle/IPlayerController.h"
#include "data/GearTypeData.h"
#include "data/SkillData.h"
#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace platform {
class Animator;
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace platform

namespace tqv {

class PlayManager;
class PlayerSkill;

class SinglePlayer : public platform::Component {
public:
    enum class TeamType { Me = 0, Ally, Enemy, Nature };

    static constexpr int MEAT_SKILL_LEVEL_DATA_ID = 998;
    static constexpr int GOLD_SKILL_LEVEL_DATA_ID = 999;
    static constexpr int MEAT_SKILL_ID = 98;
    static constexpr int GOLD_SKILL_ID = 99;
    // The body template in the "Skeleton" group.
    static constexpr const char* kBodyTemplate = "Skeleton_human_m_001";

    // Called once by the run after it takes the "SinglePlayer" template from "IngameRes".
    void Init(PlayManager* singlePlayManager, std::unique_ptr<IPlayerController> controller);
    void SetController(std::unique_ptr<IPlayerController> controller);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // One target, or none: gold boxes within range, then living mobs within range, by distance
    // (farthest first unless isAscending), the first whose flat direction is within angle degrees
    // of prevMoveDir.
    platform::Transform* GetTarget(float angle, float range, bool isAscending);
    platform::Transform* GetTarget(float angle, float minRange, float range, bool isAscending);

    void AttackBy(float damage, const platform::Vector3& attackPosition, float stunTime,
                  float knockbackDistance);
    void AddCurHP(float value);
    void LifeSteal(float value);
    void Stun(float cooltime);
    void StunEnd();
    void KnockBack(const platform::Vector3& knockbackDir, float knockbackDistance, float knockbackTime);
    void Haste(float duration, float haste);
    void Revive();
    void AddExp(int exp);
    void AddMoney(int money);
    void AddEliteKillScore(int value) { eliteKillScore += value; }
    void AddBossKillScore(int value) { bossKillScore += value; }
    void AddNormalKillScore(int value) { normalKillScore += value; }
    void AddAccountExp(long long value) { accountExp += value; }
    void SetExpRange();
    // The attack animation's event: Active on every base-attack skill.
    void StartAttack();

    PlayerSkill* CreatePlayerSkill(int skillId);
    PlayerSkill* GetPlayerSkill(int id) const;
    void OnSelectedSkills(const SkillData& skill);
    void ClearSkill();
    void RemoveAllSkill();
    void ResetSkills() {}
    void MenualSkillSelect() { OnMenualSkillSelect.Invoke(this); }
    void AutoSkillSelect() { OnAutoSkillSelect.Invoke(this); }

    // Level-up offers and the box draw.
    std::vector<const SkillData*> GetSinglePlaySelectSkills();
    std::vector<const SkillData*> GetSelectableSkills(int count);
    std::vector<const SkillData*> GetableBreakThroughSkills(int count);
    std::vector<const SkillData*> GetableAttackSkills(int count);
    std::vector<const SkillData*> GetablePassiveSkills(int count);
    std::vector<const SkillData*> GetableEtcSkills() const;
    std::vector<const SkillData*> CanLevelUpSkills(int count);
    bool IsBreakThroughed(const SkillData& skill) const;
    int GetActiveSlotUseCount() const;
    int GetPassiveSlotUseCount() const;
    bool IsActiveSkillSlotFull() const;
    bool IsPassiveSkillSlotFull() const;
    std::vector<PlayerSkill*> GetActivePlaySkill() const;
    std::vector<PlayerSkill*> GetPassivePlaySkill() const;

    int GetSkillLevel(int id) const;
    std::vector<const SkillData*> HasPlayerSkillDatas() const;
    const std::vector<PlayerSkill*>& HasPlayerSkills() const { return playerSkills; }
    float GetCurHp() const { return curHp; }
    long long GetExp() const { return exp_; }
    long long GetExpMax() const { return expMax; }
    int GetLevel() const { return level; }
    int GetMoney() const { return money; }
    long long GetAccountExp() const { return accountExp; }
    int GetEliteKillScore() const { return eliteKillScore; }
    int GetBossKillScore() const { return bossKillScore; }
    int GetTotalKillScore() const;
    float GetLastHitTime() const;
    bool IsDie() const { return isDie; }
    platform::Vector3 PrevMoveDir() const { return prevMoveDir; }
    platform::GameObject* GoSkeleton() const { return skeletonObject; }
    PlayerSkill* BasePlayerSkill() const { return basePlayerSkill; }
    bool UndeadMode() const { return undeadMode; }
    bool IsStun() const { return isStun; }
    bool IsKnockback() const { return isKnockback; }
    bool IsInvincible() const { return isInvincible; }
    bool IsHaste() const { return isHaste; }
    bool IsMine() const;
    int TeamId() const { return teamId; }
    void SetTeamId(int id);
    TeamType GetTeamType() const;
    platform::Vector3 Position() const;
    void SetPosition(const platform::Vector3& position);
    void Show(bool isShow);
    void SetUndeadMode(bool on) { undeadMode = on; }

    // The threshold of a level: the Exp of its first row, or of the table's last row; 0 without rows.
    static long long ExpThreshold(int level);

    PlayManager* playManager = nullptr;
    platform::Vector3 moveDir{};
    platform::Vector3 prevMoveDir{-1, 0, 0};
    float curHp = 0;
    bool isDie = false;
    int level = 1;
    long long exp_ = 0;
    long long expMax = 20;
    int money = 0;
    long long accountExp = 0;
    int eliteKillScore = 0;
    int bossKillScore = 0;
    int normalKillScore = 0;
    PlayerSkill* basePlayerSkill = nullptr;
    std::vector<PlayerSkill*> playerSkills;
    std::vector<const SkillData*> playerDefaultSkillDatas;
    int skillAttackMaxCount = 5;
    int skillPassiveMaxCount = 5;
    int activeSkillCount = 0;
    bool undeadMode = false;
    bool canAtk = true;
    float curAtkDelay = 0;
    platform::AnimationCurve knockbackAniCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    int teamId = 0;
    // The skeleton display object (x scale sign tells the facing).
    platform::GameObject* skeletonObject = nullptr;
    platform::Animator* animator = nullptr;
    platform::SphereCollider* expRangeCol = nullptr;
    platform::Rigidbody* rigidbody = nullptr;
    // Gear type rows of the worn gear whose skins the unit shows.
    std::vector<const GearTypeData*> gearTypeDatas;

    platform::Event<float> OnMove;
    platform::Event<SinglePlayer*> OnMenualSkillSelect;
    platform::Event<SinglePlayer*> OnAutoSkillSelect;

private:
    void TryAttack();
    void MakeSkeleton();
    bool WearsNamalie() const;
    void LevelUp();
    void StartInvincible(float time);
    void StartHitEffect();
    void StepConditions(float dt);
    void AppendSkill(PlayerSkill* skill);
    bool RunEnded() const;
    std::vector<platform::Transform*> TargetCandidates(float minRange, float range, bool isAscending) const;

    std::unique_ptr<IPlayerController> controller_;
    std::vector<PlayerSkill*> steppedSkills_;  // the frame's copy of playerSkills, kept for reuse
    float curHealthRegenTime = 0;
    double lastHitTime = 0;
    bool isStun = false;
    float stunCooltime = 0;
    float curStunCooltime = 0;
    bool isKnockback = false;
    platform::Vector3 knockbackPosBegin{};
    platform::Vector3 knockbackPosEnd{};
    double knockbackTimeBegin = 0;
    double knockbackTimeEnd = 0;
    bool isInvincible = false;
    float invincibleTime = 0;
    float curInvincibleTime = 0;
    bool isHaste = false;
    float hasteDuration = 0;
    float haste = 0;
    float curHasteDuration = 0;
    bool isPlayingHitEffect = false;
    float curHitEffectTime = 0;
    float hitEffectTime = 0.2f;
    float hitEffectColor = 1;
    platform::Vector3 prePosition{};
};

}  // namespace tqv
