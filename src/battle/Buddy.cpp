/*
 * Drives a companion that trails another object, looks for mobs and attacks them. Init comes
 * first, because Update does nothing without the row and the player. An attack starts in
 * TryAttack, which picks the mob and sets the animator's trigger; the body's event listener later
 * calls StartAttack, which fires the skills. Other objects can be destroyed before the buddy, so
 * they are held as handles and resolved at each use.
 */
#include "battle/Buddy.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "battle/BuddySkill.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayDamage.h"
#include "battle/SinglePlaySkeletonEventListener.h"
#include "battle/SinglePlayer.h"
#include "data/DataManager.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Time.h"

namespace tqv {
namespace {

using platform::Vector3;

// Degrees between two directions; 0 when either is zero.
float AngleBetween(const Vector3& a, const Vector3& b) {
    const float denominator = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (denominator < 1e-15f)
        return 0;
    // Rounding can push the quotient slightly past 1 or -1, where acos would give NaN.
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, Vector3::Dot(a, b) / denominator));
    return std::acos(cosine) * 180.0f / 3.14159265358979f;
}

}  // namespace

void Buddy::Init(const BuddyData& data, int lvl, SinglePlayer* owner, platform::GameObject* follow) {
    buddyData = &data;
    level = lvl;
    player = owner;
    playManager = owner ? owner->playManager : nullptr;
    moveTarget_ = platform::Handle<platform::GameObject>(follow);
    targetMob = nullptr;
    target_.Reset();
    MakeSkill();
    MakeSkeleton(data.Template);
    canAtk = true;
    // Read after MakeSkill has filled the skills. The counter matters only after an attack, since
    // canAtk already allows the first one.
    curAtkDelay = skills.empty() ? 0 : data.AttackSpeed;
}

// Uses just the first id of the row. Each early return leaves both maps empty and firstSkillId_ at
// 0, so TryAttack finds no skill and the buddy only follows.
void Buddy::MakeSkill() {
    skills.clear();
    skillHandles_.clear();
    firstSkillId_ = 0;
    if (buddyData->SkillIds.empty())
        return;
    const int id = buddyData->SkillIds.front();
    const DataManager* tables = DataManager::Instance();
    const BuddySkillData* row = tables ? tables->BuddySkill().GetByDataId(id) : nullptr;
    if (!row) {
        Log::Error("BuddySkillData " + std::to_string(id) + " IS NOT IN THE TABLE");
        return;
    }
    platform::GameObject* object = ObjectPoolManager::Instance().Get(AssetKey::IngameRes, row->TemplateKey);
    if (!object)
        return;
    BuddySkill* skill = object->GetComponent<BuddySkill>();
    if (!skill) {
        Log::Error("Buddy skill template " + row->TemplateKey + " has no BuddySkill");
        // The object came out of the pool under TemplateKey, so it must go back under the same
        // key.
        ObjectPoolManager::Instance().Return(row->TemplateKey, object);
        return;
    }
    skill->Init(this, id);
    skills[id] = skill;
    skillHandles_[id] = platform::Handle<BuddySkill>(skill);
    firstSkillId_ = id;
}

void Buddy::MakeSkeleton(const std::string& templateName) {
    if (platform::GameObject* old = goSkeleton_.Get())
        platform::Destroy(old);
    // Cleared before the lookup, so a missing template leaves empty handles, which the animation
    // and facing steps skip.
    goSkeleton_.Reset();
    animator_.Reset();
    const platform::GameObject* original =
        AssetManager::Instance().GetAsset<platform::GameObject>(AssetKey::SkeletonKey, templateName);
    platform::GameObject* body = original ? platform::Instantiate(*original, &transform()) : nullptr;
    if (!body) {
        Log::Error("Buddy skeleton " + templateName + " IS NOT FOUND");
        return;
    }
    goSkeleton_ = platform::Handle<platform::GameObject>(body);
    animator_ = platform::Handle<platform::Animator>(body->GetComponentInChildren<platform::Animator>(true));
    auto* listener = body->AddComponent<SinglePlaySkeletonEventListener>();
    // The callback captures a handle instead of this, so an event that arrives after the buddy is
    // destroyed does nothing.
    platform::Handle<Buddy> self(this);
    listener->SetCallback([self] {
        if (Buddy* buddy = self.Get())
            buddy->StartAttack();
    });
}

template <typename Action>
void Buddy::ForEachSkill(Action action) {
    for (auto& [id, handle] : skillHandles_)
        if (BuddySkill* skill = handle.Get())
            action(*skill);
}

void Buddy::StartAttack() {
    ForEachSkill([](BuddySkill& skill) { skill.Active(); });
}

void Buddy::SkillLevelUp() {
    ForEachSkill([](BuddySkill& skill) { skill.Levelup(1); });
}

void Buddy::ClearSkill() {
    ForEachSkill([](BuddySkill& skill) { skill.ClearProc(); });
}

// Grows linearly from level 1: BaseDamage 10 with DamageAdd 2 gives 10 + 2 x 2 = 14 at level 3.
float Buddy::Damage() const {
    return buddyData ? buddyData->BaseDamage + buddyData->DamageAdd * static_cast<float>(level - 1) : 0;
}

int Buddy::Id() const {
    return buddyData ? buddyData->Id : 0;
}

float Buddy::GetAtkSpeed() const {
    return buddyData && !skills.empty() ? buddyData->AttackSpeed : 0;
}

platform::GameObject* Buddy::GoSkeleton() const {
    return goSkeleton_.Get();
}

void Buddy::Show(bool show) {
    gameObject().SetActive(show);
}

void Buddy::MakeDamageText(float damage) {
    if (!player || !playManager)
        return;
    platform::Random& random = platform::Random::Engine();
    // A small random offset keeps numbers shown in quick succession from covering each other
    // exactly.
    const float x = random.Range(-0.3f, 0.3f);
    const float y = random.Range(-0.3f, 0.3f);
    SinglePlayDamage::ShowPlayer(playManager->damageCanvas, player->transform().Position() + Vector3{x, y, 0},
                                 damage);
}

// The id should lie in 1 to 5, because only those state names are recognised as a running emote by
// the next call.
void Buddy::PlayCinemaAction(int id) {
    platform::Animator* animator = animator_.Get();
    if (!animator)
        return;
    const auto current = animator->LastPlayed();
    bool inEmote = false;
    for (int state = 1; state <= 5 && current; ++state)
        inEmote = inEmote || current->state == "etc_" + std::to_string(state);
    if (inEmote) {
        animator->SetTrigger("isIdle");
        // Our animator records states without transitions: play the state the trigger leads to.
        animator->Play("idle");
        isCinema = false;
        if (platform::GameObject* shown = emoticon_.Get())
            platform::Destroy(shown);
        emoticon_.Reset();
        return;
    }
    isCinema = true;
    animator->Play("etc_" + std::to_string(id));
    platform::Transform* holder = transform().Find("EmoticonHolder");
    char name[16];
    // The integer Range leaves out its upper bound, so 16 is never drawn. The longest name takes
    // 12 characters and the terminator, which fits the buffer.
    std::snprintf(name, sizeof name, "emoticon_%03d", platform::Random::Engine().Range(1, 16));
    const platform::GameObject* original =
        AssetManager::Instance().GetAsset<platform::GameObject>(AssetKey::TemplateKey, name);
    platform::GameObject* shown = original && holder ? platform::Instantiate(*original, holder) : nullptr;
    if (!shown)
        return;
    shown->transform().SetLocalScale(Vector3::One());
    emoticon_ = platform::Handle<platform::GameObject>(shown);
}

// The keep distance depends on whether the followed object is the player or another buddy. At 2
// units the result has length 1; at 0.5 it is zero, and this test also prevents a division by a
// zero distance.
platform::Vector3 Buddy::GetMoveDir() {
    const platform::GameObject* target = moveTarget_.Get();
    if (!target)
        return Vector3::Zero();
    const Vector3 toTarget = target->transform().Position() - transform().Position();
    const float keep = target->GetComponent<SinglePlayer>() ? kPlayerKeepDistance : kBuddyKeepDistance;
    const float distance = toTarget.Magnitude();
    return distance > keep ? toTarget / distance : Vector3::Zero();
}

bool Buddy::ShouldStand() const {
    return !player || player->isDie || (playManager && playManager->isPause);
}

void Buddy::Update() {
    // Refreshed from the handle before the early return, so the raw pointer does not outlive a
    // destroyed mob even while the buddy stands still.
    targetMob = target_.Get();
    if (!buddyData || ShouldStand())
        return;
    const Vector3 dir = GetMoveDir();
    const bool moving = dir != Vector3::Zero();
    if (platform::Animator* animator = animator_.Get())
        animator->SetBool(kMoveBool, moving);
    // Keeps the last real direction while the buddy rests, because FindTarget measures its attack
    // cone from it.
    if (moving)
        prevMoveDir = dir;

    // A target decides the facing before the movement does, so the buddy can walk away from a mob
    // and still look at it.
    if (targetMob)
        Face((targetMob->transform().Position() - transform().Position()).Normalized());
    else
        Face(dir);

    // AttackSpeed is a delay in seconds, so a larger value means slower attacks. Once the counter
    // has passed it, one frame sets canAtk and the next one tries the attack.
    if (canAtk) {
        TryAttack();
    } else if (curAtkDelay > GetAtkSpeed()) {
        canAtk = true;
    } else {
        curAtkDelay += platform::Time::DeltaTime();
    }

    ForEachSkill([](BuddySkill& skill) { skill.Proc(); });

    if (const platform::GameObject* target = moveTarget_.Get()) {
        const float distance = Vector3::Distance(target->transform().Position(), transform().Position());
        // The speed is the distance times kFollowRate: 2 units behind gives 6 units per second,
        // falling as the gap closes. Inside the keep distance dir is zero and nothing moves.
        transform().Translate(dir * (distance * platform::Time::DeltaTime() * kFollowRate));
    }
}

void Buddy::Face(const Vector3& dir) {
    platform::GameObject* body = goSkeleton_.Get();
    // Zero and almost vertical directions keep the current facing, which stops the body from
    // flipping back and forth on tiny x changes.
    if (!body || std::fabs(dir.x) < 0.1f)
        return;
    Vector3 scale = body->transform().LocalScale();
    // Looking towards positive x needs a negative x scale. Taking the absolute value first keeps
    // the body's size and makes repeated calls harmless.
    scale.x = (dir.x > 0 ? -1.0f : 1.0f) * std::fabs(scale.x);
    body->transform().SetLocalScale(scale);
}

void Buddy::TryAttack() {
    const auto first = skillHandles_.find(firstSkillId_);
    const BuddySkill* skill = first == skillHandles_.end() ? nullptr : first->second.Get();
    if (!skill)
        return;
    // The result is stored both as a pointer for this frame and as a handle, from which the next
    // Update restores it.
    targetMob = FindTarget(skill->range, skill->angle);
    target_ = platform::Handle<Mob>(targetMob);
    if (!targetMob)
        return;
    if (platform::Animator* animator = animator_.Get())
        animator->SetTrigger(kAttackTrigger);
    // Reached only with a target. Without one canAtk stays true, so the search runs again on the
    // next frame instead of waiting out the delay.
    canAtk = false;
    curAtkDelay = 0;
}

Mob* Buddy::FindTarget(float range, float angle) const {
    if (!playManager)
        return nullptr;
    const Vector3 from = transform().Position();
    Mob* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Mob* mob : playManager->singlePlayMobs) {
        if (!mob || mob->isDie || !mob->IsAlive())
            continue;
        const Vector3 to = mob->transform().Position();
        const float distance = Vector3::Distance(from, to);
        // A mob at exactly the range still counts, and of two equally near mobs the first in the
        // list stays chosen.
        if (distance > range || distance >= nearestDistance)
            continue;
        // The offset is flattened to the x-z plane, so height does not affect the angle although
        // it does affect the distance. The limit applies to either side: 45 covers a cone of 90
        // degrees around prevMoveDir.
        if (AngleBetween(Vector3{to.x - from.x, 0, to.z - from.z}, prevMoveDir) >= angle)
            continue;
        nearest = mob;
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace tqv
