/*
 * Drives the mob's frame and its movement. Update steps knockback first, then either waits out
 * death or runs attacks, walking, burn, slow, skills and body contact in a fixed order.
 * SetMoveState picks where to go and Move steers the navigation agent there. Stun, knockback and
 * the move states all share the agent's isStopped flag, while canMove and canMoveStateChange let a
 * scripted stop or walk hold off the random state changes.
 */
#include <algorithm>
#include <cmath>

#include "battle/IngameMap.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayMobSkill.h"
#include "battle/SinglePlayer.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Skeleton.h"
#include "platform/Time.h"

namespace tqv {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Ignores height, so slopes and pivot offsets don't keep a mob from arriving.
float FlatDistance(platform::Vector3 a, platform::Vector3 b) {
    a.y = b.y = 0;
    return platform::Vector3::Distance(a, b);
}

}  // namespace

void Mob::Update() {
    const float dt = platform::Time::DeltaTime();
    StepKnockback();
    if (isDie) {
        // The pool gets the mob back even when its death animation sends no "Destroy".
        deadTime += dt;
        if (deadTime >= deathReturnTime)
            Destroy();
        return;
    }
    if (!mobData)
        return;

    // Stun halts the skill cycle, attacks, walking and the StopMoving timer. Burn, slow, active
    // skills and body contact below carry on.
    if (isStun) {
        curStunCooltime += dt;
        if (curStunCooltime >= stunCooltime)
            StunEnd();
    } else {
        // Only mobs with a pattern roll new move states. The others attack plainly and keep their
        // state until something else sets it.
        if (mobData->PatternId != 0) {
            StepSkillCycle(dt);
            StepMoveState(dt);
        } else {
            Attack(dt);
        }
        if (canMove) {
            Move();
        } else {
            curStopMovingTime += dt;
            if (curStopMovingTime > stopMovingTime)
                ResumeMove();
        }
    }

    StepBurnAndSlow(dt);
    // A burn tick may have just killed the mob, and a dead mob must not step skills or hurt by
    // contact.
    if (isDie)
        return;
    steppedSkills_.clear();
    for (const auto& entry : singlePlayMobSkills)
        if (entry.second)
            steppedSkills_.push_back(entry.second);
    for (SinglePlayMobSkill* skill : steppedSkills_)
        skill->Proc();
    StepBodyAttack(dt);
}

void Mob::StepKnockback() {
    if (!isKnockback)
        return;
    const double now = platform::Time::TimeSinceStart();
    const double span = knockbackTimeEnd - knockbackTimeBegin;
    // A zero span counts as finished, which avoids dividing by zero.
    const float t = span > 0 ? Clamp01(static_cast<float>((now - knockbackTimeBegin) / span)) : 1.0f;
    // The curve value is clamped, so an overshooting curve can't carry the mob past its end
    // points. A value of 0.5 puts it halfway.
    transform().SetPosition(knockbackPosBegin +
                            (knockbackPosEnd - knockbackPosBegin) * Clamp01(knockbackAniCurve.Evaluate(t)));
    // Checked after the position is written, so the last frame places the mob at the curve's end
    // value before control goes back to physics and the agent.
    if (now < knockbackTimeEnd)
        return;
    if (rigid) {
        rigid->isKinematic = false;
        rigid->velocity = {};
    }
    isKnockback = false;
    // A dead mob's agent stays stopped, or the body would walk on.
    if (!isDie && agent)
        agent->isStopped = false;
}

void Mob::StepMoveState(float dt) {
    // Held off during SetMoveDestination and StopMoving, until arrival or resume.
    if (!canMoveStateChange)
        return;
    if (curMoveStateTime < moveStateTime) {
        curMoveStateTime += dt;
        return;
    }
    curMoveStateTime = 0;
    moveStateTime = platform::Random::Engine().Range(moveStateTimeRange[0], moveStateTimeRange[1]);
    // The roll is cast straight to the enum, so MoveState's values must stay contiguous from 0 and
    // moveStateNum must fit them.
    SetMoveState(static_cast<MoveState>(platform::Random::Engine().Range(0, moveStateNum)));
}

void Mob::Move() {
    // Idle clears the target, so this is what keeps an idle mob still. Random walks need a target
    // too, although they head for movePos.
    if (!target)
        return;
    const platform::Vector3 velocity = agent ? agent->velocity() : platform::Vector3{};
    if (animator)
        animator->SetBool("isMove", velocity.SqrMagnitude() > 0);
    // Slow sideways drift under 0.1 keeps the old facing, which stops flicker. Moving right gives
    // a negative x scale; fabs keeps the size unchanged however often it flips.
    if (goSkeleton && std::fabs(velocity.x) >= 0.1f) {
        platform::Vector3 scale = goSkeleton->transform().LocalScale();
        scale.x = (velocity.x > 0 ? -1.0f : 1.0f) * std::fabs(scale.x);
        goSkeleton->transform().SetLocalScale(scale);
    }
    const platform::Vector3 destination = moveState == MoveState::MoveToPlayer ? target->Position() : movePos;
    if (FlatDistance(transform().Position(), destination) <= distToTarget) {
        StopMove();
        if (!canMoveStateChange) {
            // The flag is set and the callback moved out before the call, so the callback may
            // order a new walk or stop without having it overwritten here.
            canMoveStateChange = true;
            if (auto arrived = std::move(OnArriveCallback)) {
                OnArriveCallback = nullptr;
                arrived();
            }
        }
        return;
    }
    if (agent) {
        agent->SetDestination(destination);
        agent->isStopped = false;
    }
}

// The walking states don't start the agent themselves; Move does so on its next step. With no
// player available the old target stays, so a mob coming from Idle keeps standing.
void Mob::SetMoveState(MoveState state) {
    SinglePlayer* player = singlePlayManager ? singlePlayManager->GetRandomPlayer() : nullptr;
    switch (state) {
        case MoveState::MoveRandom:
            if (player)
                target = &player->transform();
            // Without a map the point is the mob's own position, which Move treats as reached at
            // once.
            movePos = singlePlayManager && singlePlayManager->ingameMap
                          ? singlePlayManager->ingameMap->GetRandomPosInRange()
                          : transform().Position();
            break;
        case MoveState::MoveToPlayer:
            if (player)
                target = &player->transform();
            break;
        case MoveState::Idle:
            if (animator)
                animator->SetBool("isMove", false);
            StopMove();
            target = nullptr;
            break;
    }
    moveState = state;
}

void Mob::SetMoveDestination(const platform::Vector3& pos, std::function<void()> onArrival) {
    canMoveStateChange = false;
    // Must come before movePos is set, because the MoveRandom case writes a random point there.
    SetMoveState(MoveState::MoveRandom);
    movePos = pos;
    OnArriveCallback = std::move(onArrival);
}

void Mob::StopMoving(float time, std::function<void()> onResume) {
    stopMovingTime = time;
    curStopMovingTime = 0;
    canMoveStateChange = false;
    canMove = false;
    // Saved before the switch to Idle, since ResumeMove returns to this state.
    prevMoveState = moveState;
    SetMoveState(MoveState::Idle);
    OnResumeMoveCallback = std::move(onResume);
}

void Mob::ResumeMove() {
    canMoveStateChange = true;
    canMove = true;
    // Runs the state's set-up again, so a walking state picks a player afresh and MoveRandom a new
    // point. The callback comes last and can override that choice.
    SetMoveState(prevMoveState);
    if (auto resumed = std::move(OnResumeMoveCallback)) {
        OnResumeMoveCallback = nullptr;
        resumed();
    }
}

void Mob::SetMoveSpeed(float speed) {
    if (agent)
        agent->speed = std::max(0.0f, speed);
}

void Mob::StopMove() {
    if (agent)
        agent->isStopped = true;
}

// The animator and the skeleton animation keep separate speeds, so both are set to zero.
void Mob::StopAnimation() {
    if (animator)
        animator->speed = 0;
    if (auto* animation =
            goSkeleton ? goSkeleton->GetComponentInChildren<platform::SkeletonAnimation>(true) : nullptr)
        animation->timeScale = 0;
}

void Mob::Stun(float time) {
    // A stunned mob ignores further stuns. If a 0.5 s stun is hit again after 0.4 s, it still ends
    // at 0.5 s.
    if (time <= 0 || isStun)
        return;
    isStun = true;
    stunCooltime = time;
    curStunCooltime = 0;
    if (agent && agent->Enabled())
        agent->isStopped = true;
}

void Mob::StunEnd() {
    isStun = false;
    curStunCooltime = 0;
    if (!isDie && agent)
        agent->isStopped = false;
}

void Mob::KnockBack(const platform::Vector3& knockbackValue, float knockbackTime) {
    // A running push is not restarted or redirected by later hits.
    if (knockbackTime <= 0 || isKnockback || (mobData && mobData->KnockbackImmune >= 1))
        return;
    StopMove();
    if (rigid) {
        rigid->velocity = {};
        // Kinematic while pushed, so physics doesn't fight the positions StepKnockback writes.
        rigid->isKinematic = true;
    }
    isKnockback = true;
    const double now = platform::Time::TimeSinceStart();
    knockbackTimeBegin = now;
    knockbackTimeEnd = now + knockbackTime;
    knockbackPosBegin = transform().Position();
    // The end points are fixed here and height is dropped, so the push stays level.
    knockbackPosEnd = knockbackPosBegin + platform::Vector3{knockbackValue.x, 0, knockbackValue.z};
}

// A new slow replaces the running one and restarts its time. A slow of 0.3 sets the speed to 70%
// of GetMoveSpeed.
void Mob::Slow(float duration, float slow) {
    isSlow = true;
    slowDuration = duration;
    curSlowDuration = 0;
    // A slow of 1 or more stops the mob; it never walks backwards.
    SetMoveSpeed(std::max(0.0f, 1 - slow) * GetMoveSpeed());
}

void Mob::SlowEnd() {
    isSlow = false;
    SetMoveSpeed(GetMoveSpeed());
}

void Mob::StepBurnAndSlow(float dt) {
    if (isBurn) {
        curBurnTic += dt;
        if (curBurnTic >= burnTic) {
            curBurnTic = 0;
            // Burn damage is a share of the spawn's scaled health: with Hp 1000, an hpRate of 1.5
            // and burnDamage 0.02, each tick deals 30. The stun of 0 keeps ticks from interrupting
            // the mob.
            AttackBy(hpRate * static_cast<float>(mobData->Hp) * burnDamage, false, 0);
        }
        // Counted after the tick, so a tick due on the burn's last frame still lands.
        curBurnDuration += dt;
        if (curBurnDuration >= burnDuration)
            BurnEnd();
    }
    if (isSlow) {
        if (curSlowDuration >= slowDuration)
            SlowEnd();
        else
            curSlowDuration += dt;
    }
}

}  // namespace tqv
