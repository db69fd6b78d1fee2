#pragma once
// One enemy of a run: a pooled scene component ("SinglePlayMob") spawned with a MobData row, a kind
// and the spawn's hp and attack rates. Walks on the navigation mesh towards a player or to random
// points, hurts the player in melee, by missile or by body contact, runs its pattern's skill cycle,
// and takes the player's hits through AttackBy. Split by concern: Mob.cpp (set-up, death, pool),
// MobMovement.cpp, MobHits.cpp, MobSkills.cpp.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/MobData.h"
#include "data/MobSkillPatternData.h"
#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace platform {
class Animator;
class GameObject;
class NavMeshAgent;
class Rigidbody;
class SkeletonAnimation;
class Slider;
class SphereCollider;
class Transform;
}  // namespace platform

namespace tqv {

class AnimEventHandler;
class ColliderChecker;
class ISinglePlayMobHpBar;
class PlayManager;
class SinglePlayMobSkill;
class SinglePlayer;

class Mob : public platform::Component {
public:
    enum class MoveState { Idle = 0, MoveToPlayer, MoveRandom };
    enum class TeamType { Me = 0, Ally, Enemy, Nature };

    // Called by the run's spawn on a mob taken from the pool.
    void Init(const MobData& data, const std::string& mobType, float hpRate, float atkRate,
              SinglePlayer* target, PlayManager* manager);

    void Update() override;
    void LateUpdate() override;

    // Hit entry of the player's skills: the stat manager's attack, critical, life-steal, burn and
    // slow rules apply.
    void AttackBy(SinglePlayer* attacker, float damage, int attackSkillId,
                  const platform::Vector3& attackPosition, float stunTime, float knockbackDistance,
                  int skillLevel);
    // Hit entry of buddy projectiles: the damage unchanged.
    void AttackBy(float damage, bool isCrit, float stunTime, const platform::Vector3& knockbackValue,
                  int level);
    // The plain step with the mob's own position as knockback value and level 1.
    void AttackBy(float damage, bool isCrit, float stun);
    void Stun(float time);
    void StunEnd();
    void Burn(float duration, float tic, float damage);
    void BurnEnd();
    void Slow(float duration, float slow);
    void SlowEnd();
    void KnockBack(const platform::Vector3& knockbackValue, float knockbackTime);
    void Die();
    // Death without drops.
    void Suicide();
    // Back to the pool; the death animation's "Destroy" event.
    void Destroy();
    // A living mob's object destroyed (game reset): ClearProc on every cached skill, back to the pool.
    void Clear();

    float GetDamage() const;
    float GetHealth() const;
    float GetMoveSpeed() const;
    float GetAtkRange() const;
    float GetAtkSpeed() const;
    const std::string& GetMobType() const { return mobType; }
    float CurHp() const { return curHp; }
    bool IsDie() const { return isDie; }
    bool IsBoss() const { return mobType == "boss"; }
    bool IsElite() const { return mobType == "elite"; }
    bool IsStun() const { return isStun; }
    bool IsBurn() const { return isBurn; }
    bool IsSlow() const { return isSlow; }
    bool IsKnockback() const { return isKnockback; }
    PlayManager* SinglePlayManager() const { return singlePlayManager; }
    TeamType GetTeamType() const;
    MoveState GetMoveState() const { return moveState; }

    void SetMoveState(MoveState state);
    void SetMoveDestination(const platform::Vector3& pos, std::function<void()> onArrival);
    void StopMoving(float time, std::function<void()> onResume);
    void ResumeMove();
    void SetMoveSpeed(float speed);
    void SetTarget(platform::Transform* newTarget) { target = newTarget; }
    void StopMove();
    void StopAnimation();
    // The cached skills by template key.
    const std::map<std::string, SinglePlayMobSkill*>& Skills() const { return singlePlayMobSkills; }
    platform::GameObject* GoSkeleton() const { return goSkeleton; }

    bool isDie = false;
    std::string mobType;
    PlayManager* singlePlayManager = nullptr;
    // Points at the mob's own copy of its row, so a spawn may pass any row.
    const MobData* mobData = nullptr;
    int TeamId = 0;
    // Raised once with the mob when it dies, after the play manager's bookkeeping; then cleared.
    platform::Event<Mob*> dieCallback;

    // Designer values of the template.
    float distToTarget = 1;
    float moveStateTimeRange[2] = {2, 4};
    int moveStateNum = 3;
    float skillStartCoolTime = 3;
    float hitEffectTime = 0.25f;
    platform::Vector3 mobScale{1.7f, 2.4f, 3};
    float bodyAtkRate = 1;
    float bodyAtkTime = 1;
    // A dead mob whose death animation sends no "Destroy" goes back to the pool after this long.
    float deathReturnTime = 2;
    platform::AnimationCurve knockbackAniCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    platform::AnimationCurve hitScaleXAniCurve{{{0, 1, 0, 0}, {1, 1, 0, 0}}};
    platform::AnimationCurve hitScaleYAniCurve{{{0, 1, 0, 0}, {1, 1, 0, 0}}};

    // The boss's screen-edge marker, taken from the "Template" pool.
    static constexpr const char* kBossMarker = "UIItemIndicator";
    platform::GameObject* bossMarker = nullptr;

private:
    void MakeSkeleton();
    void MakeBossMarker();
    void ReturnBossMarker();
    // The damage number over the mob.
    void ShowDamage(float damage, bool isCrit, int level);
    // The body's skeleton data "<TemplateKey>_SkeletonData" and its animator set-up.
    void BindBodySkeleton(platform::SkeletonAnimation* skeleton, platform::Animator* bodyAnimator) const;
    void BuildSkillCycle();
    void SelectSkill();
    void NextSkill();
    SinglePlayMobSkill* SkillFor(const std::string& key);
    void StepSkillCycle(float dt);
    void StepMoveState(float dt);
    void Attack(float dt);
    void Move();
    void StepKnockback();
    void StepBurnAndSlow(float dt);
    void StepBodyAttack(float dt);
    void PlayHitEff(bool isColor, bool isScale);
    void RefreshHpBar();
    void ReturnBody();
    bool RunEnded() const;
    void ApplyScale(float sx, float sy);

    MobData singlePlayMobData;
    platform::NavMeshAgent* agent = nullptr;
    platform::Rigidbody* rigid = nullptr;
    platform::GameObject* goSkeleton = nullptr;
    std::string bodyKey;
    platform::Animator* animator = nullptr;
    AnimEventHandler* animEventHandler = nullptr;
    int destroyEventId = -1;
    ISinglePlayMobHpBar* hpBar = nullptr;
    platform::Slider* hpGauge = nullptr;
    platform::SphereCollider* atkRangeColl = nullptr;
    ColliderChecker* atkRangeChecker = nullptr;
    ColliderChecker* bodyCollider = nullptr;

    float curHp = 0;
    float hpMax = 0;
    float hpRate = 1;
    float atkRate = 1;
    bool isMakeRoot = true;
    float deadTime = 0;
    bool inPool_ = false;

    MoveState moveState = MoveState::MoveToPlayer;
    MoveState prevMoveState = MoveState::MoveToPlayer;
    platform::Transform* target = nullptr;
    platform::Vector3 movePos{};
    float curMoveStateTime = 0;
    float moveStateTime = 0;
    bool canMoveStateChange = true;
    bool canMove = true;
    float stopMovingTime = 0;
    float curStopMovingTime = 0;
    std::function<void()> OnArriveCallback;
    std::function<void()> OnResumeMoveCallback;

    SinglePlayer* atkTarget = nullptr;
    bool canAtk = true;
    float curAtkDelay = 0;

    bool canBodyAtk = false;
    SinglePlayer* bodyAtkTarget = nullptr;
    float curBodyAtkTime = 0;

    std::vector<const MobSkillPatternData*> singlePlayMobSkillPatternDatas;
    std::map<std::string, SinglePlayMobSkill*> singlePlayMobSkills;
    // The skills stepped this frame, taken before stepping so a skill that changes the map is safe;
    // kept between frames so the step allocates nothing.
    std::vector<SinglePlayMobSkill*> steppedSkills_;
    SinglePlayMobSkill* curSinglePlayMobSkill = nullptr;
    int curSkillIdx = 0;
    float skillCooltime = 0;
    float curSkillCooltime = 0;

    bool isStun = false;
    float stunCooltime = 0;
    float curStunCooltime = 0;
    bool isBurn = false;
    float burnDuration = 0;
    float curBurnDuration = 0;
    float burnTic = 0;
    float curBurnTic = 0;
    float burnDamage = 0;
    platform::GameObject* goBurnEff = nullptr;
    bool isSlow = false;
    float slowDuration = 0;
    float curSlowDuration = 0;
    bool isKnockback = false;
    platform::Vector3 knockbackPosBegin{};
    platform::Vector3 knockbackPosEnd{};
    double knockbackTimeBegin = 0;
    double knockbackTimeEnd = 0;

    bool isPlayingHitEffect = false;
    float curHitEffectTime = 0;
    float hitEffectColor = 1;
    bool isHitEffColor = false;
    bool isHitEffScale = false;
};

}  // namespace tqv
