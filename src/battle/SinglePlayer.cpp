/*
 * Runs the player's unit: Init loads its skills and health from the stat manager, then the frame
 * hooks drive it. Update handles stun or control, knockback, attack timing, regeneration and
 * skills, FixedUpdate moves the body along moveDir, and LateUpdate fades the hit effect. Damage
 * enters through AttackBy, which changes health by AddCurHP and ends in death, a rescue, or a stun
 * and push. The flags isDie, isKnockback and isInvincible are shared by these paths, so changing
 * when one is set affects several methods.
 */
#include "battle/SinglePlayer.h"

#include <algorithm>
#include <cmath>

#include "account/ScreenLinks.h"
#include "battle/AtkEffect.h"
#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "battle/StatManager.h"
#include "battle/UnitSkillRules.h"
#include "battle/links/ILevelupText.h"
#include "battle/links/ISinglePlayTop.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Services.h"
#include "platform/Time.h"

namespace tqv {
namespace {

double Now() {
    return platform::Time::TimeSinceStart();
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// Sets the unit up for a run. The stat manager must already hold the run's values, since start
// skills, health and pickup range are read from it here. A null controller keeps the current one.
void SinglePlayer::Init(PlayManager* singlePlayManager, std::unique_ptr<IPlayerController> controller) {
    rigidbody = GetComponent<platform::Rigidbody>();
    playManager = singlePlayManager;
    if (controller)
        controller_ = std::move(controller);
    if (controller_)
        controller_->Init(*this);

    playerSkills.clear();
    basePlayerSkill = nullptr;
    // The start skills in the skill table's order; each begins at level 1.
    StatManager& stats = StatManager::Instance();
    if (const DataManager* tables = DataManager::Instance()) {
        for (const SkillData& row : tables->Skill().All()) {
            // Skills that are missing from the start list or listed at level 0 are not given.
            const auto start = stats.StartSkillLevels().find(row.Id);
            if (start == stats.StartSkillLevels().end() || start->second == 0)
                continue;
            // Looked up first, so a skill the unit already holds isn't created twice.
            PlayerSkill* skill = GetPlayerSkill(row.Id);
            if (!skill)
                skill = CreatePlayerSkill(row.Id);
            // With several base attacks, the last in table order sets the attack's range, angle
            // and cooldown.
            if (skill && unit_rules::TypeOf(*skill) == "baseAttack")
                basePlayerSkill = skill;
        }
    }

    // The first attack needs no cooldown, just a target.
    canAtk = true;
    undeadMode = false;
    lastHitTime = Now();
    isKnockback = false;
    isDie = false;
    curHealthRegenTime = 0;
    curHp = stats.Health();

    exp_ = 0;
    level = 1;
    expMax = ExpThreshold(1);

    MakeSkeleton();
    playerDefaultSkillDatas = unit_rules::EtcRows();
    curAtkDelay = basePlayerSkill ? unit_rules::EffectiveCooltime(*basePlayerSkill) : 0;

    isInvincible = false;
    curInvincibleTime = 0;
    isHaste = false;
    curHasteDuration = 0;
    SetExpRange();
    isPlayingHitEffect = false;
    prePosition = Position();
}

// Unlike Init, a null here removes the controller, and Update then runs without one.
void SinglePlayer::SetController(std::unique_ptr<IPlayerController> controller) {
    controller_ = std::move(controller);
    if (controller_)
        controller_->Init(*this);
}

bool SinglePlayer::RunEnded() const {
    return playManager && playManager->isGameEnd;
}

void SinglePlayer::Update() {
    if (isDie || (playManager && playManager->isPause))
        return;
    const float dt = platform::Time::DeltaTime();

    // The controller is not stepped while stunned, nor in the frame in which the stun ends.
    if (isStun) {
        curStunCooltime += dt;
        if (curStunCooltime >= stunCooltime)
            StunEnd();
    } else if (controller_) {
        controller_->Update(*this);
    }

    if (isKnockback) {
        const double span = knockbackTimeEnd - knockbackTimeBegin;
        // Progress through the push: 0.1 s into 0.4 s gives 0.25, which the curve turns into a
        // share of the way. A zero span counts as finished, and the outer clamp keeps the curve
        // from overshooting either end.
        const float t = span > 0 ? static_cast<float>((Now() - knockbackTimeBegin) / span) : 1.0f;
        SetPosition(knockbackPosBegin +
                    (knockbackPosEnd - knockbackPosBegin) * Clamp01(knockbackAniCurve.Evaluate(Clamp01(t))));
        if (Now() >= knockbackTimeEnd) {
            isKnockback = false;
            // Gives the body back to physics, at rest, after KnockBack made it kinematic.
            if (rigidbody) {
                rigidbody->isKinematic = false;
                rigidbody->velocity = {};
            }
        }
    }

    const bool moving = moveDir.SqrMagnitude() > 0;
    if (animator)
        animator->SetBool("isMove", moving);
    // Keeps the last real direction while the unit stands still.
    if (moving)
        prevMoveDir = moveDir;

    // Sideways input below 0.1 keeps the present facing, so nearly vertical movement doesn't flip
    // the unit. The absolute value preserves the size: a scale of 0.5 becomes -0.5 moving right
    // and 0.5 moving left.
    if (skeletonObject && std::fabs(moveDir.x) >= 0.1f) {
        platform::Vector3 scale = skeletonObject->transform().LocalScale();
        scale.x = (moveDir.x > 0 ? -1.0f : 1.0f) * std::fabs(scale.x);
        skeletonObject->transform().SetLocalScale(scale);
    }

    // Read every frame, so a cooldown changed during the run also applies to the wait in progress.
    const float cooltime = basePlayerSkill ? unit_rules::EffectiveCooltime(*basePlayerSkill) : 0;
    // While no target is in range canAtk stays true, so the attack starts in the first frame that
    // finds one.
    if (canAtk) {
        TryAttack();
    } else {
        curAtkDelay += dt;
        if (curAtkDelay > cooltime)
            canAtk = true;
    }

    if (!playManager || !playManager->isStageClear) {
        curHealthRegenTime += dt;
        const StatManager& stats = StatManager::Instance();
        // The timer also restarts at full health, so regeneration isn't saved up. With 200 health
        // and a rate of 0.05, each interval restores 10.
        if (curHealthRegenTime >= stats.HealthRegenTime()) {
            curHealthRegenTime = 0;
            if (curHp < stats.Health())
                AddCurHP(stats.Health() * stats.HealthRegen());
        }
    }

    // A break-through may replace skills while they step; walk a copy.
    steppedSkills_.assign(playerSkills.begin(), playerSkills.end());
    for (PlayerSkill* skill : steppedSkills_)
        if (skill && unit_rules::TypeOf(*skill) != "passive")
            skill->Proc();

    StepConditions(dt);

    // Measured from the end of the previous Update, so it covers the fixed steps in between as
    // well as any knockback.
    const float moved = platform::Vector3::Distance(Position(), prePosition);
    if (moved > 0)
        OnMove.Invoke(moved);
    prePosition = Position();
}

// Counts down the timed states; called from Update, so their time stands still during a pause or
// after death.
void SinglePlayer::StepConditions(float dt) {
    if (isInvincible) {
        curInvincibleTime += dt;
        if (curInvincibleTime >= invincibleTime) {
            isInvincible = false;
            curInvincibleTime = 0;
        }
    }
    if (isHaste) {
        curHasteDuration += dt;
        if (curHasteDuration >= hasteDuration) {
            isHaste = false;
            // Subtracts the stored amount that Haste added; the two must stay equal or the speed
            // bonus drifts.
            StatManager::Instance().InSpeed -= haste;
        }
    }
}

void SinglePlayer::FixedUpdate() {
    if (isDie || isKnockback || (playManager && playManager->isPause))
        return;
    const float fever = playManager && playManager->fevering ? 1.3f : 1.0f;
    const platform::Vector3 next =
        Position() + moveDir * (platform::Time::DeltaTime() * StatManager::Instance().Speed() * fever);
    if (rigidbody)
        rigidbody->MovePosition(next);
    else
        SetPosition(next);
}

void SinglePlayer::LateUpdate() {
    if (!isPlayingHitEffect)
        return;
    curHitEffectTime += platform::Time::DeltaTime();
    // Fades by 1 per second from 1, so it is 0.7 after 0.3 s; the end of the effect sets it to 0
    // whatever is left.
    hitEffectColor -= platform::Time::DeltaTime();
    if (curHitEffectTime >= hitEffectTime) {
        isPlayingHitEffect = false;
        hitEffectColor = 0;
    }
}

// Starts the animation and the cooldown but deals no damage; the skills fire in StartAttack.
// Without a target nothing is spent.
void SinglePlayer::TryAttack() {
    if (!basePlayerSkill)
        return;
    if (!GetTarget(unit_rules::Angle(*basePlayerSkill), unit_rules::EffectiveRange(*basePlayerSkill), true))
        return;
    if (animator)
        animator->SetTrigger(WearsNamalie() ? "isAtk2" : "isAtk");
    canAtk = false;
    curAtkDelay = 0;
}

void SinglePlayer::StartAttack() {
    // Works on a copy, so a skill that changes playerSkills while firing can't break the loop.
    // Every base attack fires, not just basePlayerSkill.
    const std::vector<PlayerSkill*> skills = playerSkills;
    for (PlayerSkill* skill : skills)
        if (skill && unit_rules::TypeOf(*skill) == "baseAttack")
            skill->Active();
}

// Applies one hit. The order matters: undeadMode is checked before the invincibility charges, so
// it spends none, and death comes when neither helps. A hit that is survived normally goes on to
// stun, push and hit effect, even if defense took all its damage.
void SinglePlayer::AttackBy(float damage, const platform::Vector3& attackPosition, float stunTime,
                            float knockbackDistance) {
    if (isDie || isInvincible || RunEnded())
        return;
    SoundManager::PlayOneShot(SoundChannel::Unit, "Single_PC_Hit");

    const StatManager& stats = StatManager::Instance();
    // Flat defense comes off first, then the rate: damage 30 against defense 10 and rate 0.25
    // costs 15. Damage below the defense costs nothing rather than healing.
    const float loss = std::max(0.0f, damage - stats.Defense()) * (1 - stats.DefenseRate());
    AddCurHP(-loss);

    if (curHp <= 0 && undeadMode) {
        // Health was clamped at 0, so this leaves exactly 1.
        AddCurHP(1);
        return;
    }
    if (curHp <= 0) {
        // The charges are the stat manager's own list: a spent one is gone for the run.
        std::vector<float>& invincibles = StatManager::Instance().Invincibles();
        if (!invincibles.empty()) {
            // The charge's value is how long the invincibility lasts; one charge is used per
            // deadly hit.
            const float charge = invincibles.front();
            invincibles.erase(invincibles.begin());
            AddCurHP(1);
            StartInvincible(charge);
            return;
        }
        // Set before PlayerDie, so whatever that call reaches already sees the unit as dead.
        isDie = true;
        if (animator)
            animator->SetTrigger("isDie");
        if (playManager)
            playManager->PlayerDie();
        return;
    }

    if (stunTime > 0 && !isStun)
        Stun(stunTime);
    platform::Vector3 away = Position() - attackPosition;
    away.y = 0;
    // The stun time is also the length of the push, so a hit without stun doesn't move the unit.
    KnockBack(away.Normalized(), knockbackDistance, stunTime);
    StartHitEffect();
}

// Replaces any invincibility still running, even with a shorter time. The state is set before the
// effect is fetched, so it holds even when the pool has none.
void SinglePlayer::StartInvincible(float time) {
    isInvincible = true;
    invincibleTime = time;
    curInvincibleTime = 0;
    platform::GameObject* effect = ObjectPoolManager::Instance().Get("IngameRes", "invincibility_1");
    if (!effect)
        return;
    effect->transform().SetPosition(Position());
    AtkEffect* atkEffect = effect->GetComponent<AtkEffect>();
    // The component is added if the pooled object has none.
    if (!atkEffect)
        atkEffect = effect->AddComponent<AtkEffect>();
    atkEffect->Init("invincibility_1", invincibleTime);
    atkEffect->Play();
}

void SinglePlayer::StartHitEffect() {
    isPlayingHitEffect = true;
    curHitEffectTime = 0;
    hitEffectColor = 1;
}

// Every health change in these methods after Init passes through here and stays between 0 and the
// current maximum. A negative value counts as a hit: it vibrates and restarts the time since the
// last hit.
void SinglePlayer::AddCurHP(float value) {
    curHp = std::clamp(curHp + value, 0.0f, StatManager::Instance().Health());
    if (value < 0) {
        // The setting is a factor: the default 1 gives 70, and 0 gives 0.
        if (auto vibration = platform::Services::Current().vibration)
            vibration->Vibrate(MyPlayerPrefs::GetInt("Vibration", 1) * 70);
        lastHitTime = Now();
    }
}

void SinglePlayer::LifeSteal(float value) {
    // lifeSteal is a percentage: 5 with a value of 200 heals 10.
    AddCurHP(StatManager::Instance().lifeSteal * value / 100);
}

void SinglePlayer::Stun(float cooltime) {
    // A stun neither extends nor restarts one already running.
    if (cooltime <= 0 || isStun)
        return;
    isStun = true;
    stunCooltime = cooltime;
    curStunCooltime = 0;
}

void SinglePlayer::StunEnd() {
    isStun = false;
    curStunCooltime = 0;
}

// Records the start, end and times of the push; Update then moves the unit along it. The body is
// made kinematic so that physics doesn't work against those positions. A push during another is
// ignored.
void SinglePlayer::KnockBack(const platform::Vector3& knockbackDir, float knockbackDistance,
                             float knockbackTime) {
    if (knockbackTime <= 0 || isKnockback)
        return;
    if (rigidbody) {
        rigidbody->velocity = {};
        rigidbody->isKinematic = true;
    }
    isKnockback = true;
    knockbackTimeBegin = Now();
    knockbackTimeEnd = Now() + knockbackTime;
    knockbackPosBegin = Position();
    knockbackPosEnd = Position() + knockbackDir.Normalized() * knockbackDistance;
}

void SinglePlayer::Haste(float duration, float hasteValue) {
    // A second haste is ignored, so InSpeed carries one bonus, the one StepConditions takes off.
    if (isHaste)
        return;
    isHaste = true;
    hasteDuration = duration;
    haste = hasteValue;
    curHasteDuration = 0;
    StatManager::Instance().InSpeed += hasteValue;
}

void SinglePlayer::Revive() {
    isDie = false;
    StartInvincible(StatManager::Instance().RevivalInvincibleTime());
    if (animator)
        animator->SetTrigger("isRevival");
    // Adding the whole maximum fills the health from any value, as AddCurHP clamps it.
    AddCurHP(StatManager::Instance().Health());
}

// A level without a row uses the last row, so levels beyond the table keep its final threshold. No
// tables or no rows gives 0, which AddExp treats as no further levels.
long long SinglePlayer::ExpThreshold(int forLevel) {
    const DataManager* data = DataManager::Instance();
    if (!data)
        return 0;
    const auto rows = data->PlayerLevel().All();
    for (const PlayerLevelData& row : rows)
        if (row.Level == forLevel)
            return row.Exp;
    return rows.empty() ? 0 : rows.back().Exp;
}

// One gain can bring several levels: with thresholds 10 and then 15, gaining 27 from zero reaches
// level 3 with 2 left over. The controller is told once per level.
void SinglePlayer::AddExp(int value) {
    if (RunEnded())
        return;
    exp_ += value;
    // A threshold of 0 (or an empty level table) would level up forever.
    while (expMax > 0 && exp_ >= expMax) {
        LevelUp();
        if (controller_)
            controller_->OnLevelUp(*this);
    }
    if (IsMine())
        if (auto* top = ScreenLinks::Get<ISinglePlayTop>())
            top->SetExp(exp_, expMax);
}

void SinglePlayer::LevelUp() {
    ++level;
    // The old threshold must be subtracted before it is replaced, so the surplus counts toward the
    // next level.
    exp_ -= expMax;
    expMax = ExpThreshold(level);
    if (IsMine())
        if (auto* text = ScreenLinks::Get<ILevelupText>())
            text->ShowText();
    const StatManager& stats = StatManager::Instance();
    if (stats.LevelupHealRate() != 0)
        AddCurHP(stats.Health() * stats.LevelupHealRate());
}

void SinglePlayer::AddMoney(int value) {
    money += value;
    if (IsMine())
        if (auto* top = ScreenLinks::Get<ISinglePlayTop>())
            top->SetMoney(money);
}

// The collider is found once and kept. The radius is copied from the stats, so this must run again
// after either range value changes.
void SinglePlayer::SetExpRange() {
    if (!expRangeCol)
        expRangeCol = gameObject().GetComponentInChildren<platform::SphereCollider>(true);
    if (expRangeCol) {
        const StatManager& stats = StatManager::Instance();
        expRangeCol->radius = stats.expRange + stats.InExpRange;
    }
}

int SinglePlayer::GetTotalKillScore() const {
    return eliteKillScore + bossKillScore + normalKillScore;
}

// Seconds since health was last lost, or since Init when the unit hasn't been hit.
float SinglePlayer::GetLastHitTime() const {
    return static_cast<float>(Now() - lastHitTime);
}

bool SinglePlayer::IsMine() const {
    return playManager && playManager->myPlayer == this;
}

void SinglePlayer::SetTeamId(int id) {
    teamId = id;
}

// Everything is Nature until the play manager has its own player. That player is tested first, as
// its team id would otherwise make it an Ally.
SinglePlayer::TeamType SinglePlayer::GetTeamType() const {
    if (!playManager || !playManager->myPlayer)
        return TeamType::Nature;
    if (IsMine())
        return TeamType::Me;
    return teamId == playManager->myPlayer->teamId ? TeamType::Ally : TeamType::Enemy;
}

platform::Vector3 SinglePlayer::Position() const {
    return transform().Position();
}

void SinglePlayer::SetPosition(const platform::Vector3& position) {
    transform().SetPosition(position);
}

void SinglePlayer::Show(bool isShow) {
    gameObject().SetActive(isShow);
}

}  // namespace tqv
