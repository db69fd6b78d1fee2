/*
 * Sets a pooled mob up for one life, keeps its body, health displays and contact targets, and
 * takes it down again. Init renews the state a former life may have changed. Die marks the mob
 * dead, triggers the death animation and hands its skills to the play manager, but leaves the
 * object out of the pool. The body's "Destroy" animation event then leads through Destroy to
 * Clear, which returns the body and the mob.
 */
#include "battle/Mob.h"

#include "account/ScreenLinks.h"
#include "battle/ColliderChecker.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayMobSkill.h"
#include "battle/SinglePlayer.h"
#include "battle/links/IItemIndicator.h"
#include "battle/links/ISinglePlayTop.h"
#include "framework/AnimEventHandler.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/Skeleton.h"
#include "platform/Slider.h"
#include "platform/TextAsset.h"

namespace tqv {

void Mob::Init(const MobData& data, const std::string& mType, float hpMultiplier, float atkMultiplier,
               SinglePlayer* player, PlayManager* manager) {
    mobType = mType;
    singlePlayManager = manager;
    rigid = GetComponent<platform::Rigidbody>();
    // The row is copied and mobData points at the copy, so later reads do not depend on the
    // caller's object.
    singlePlayMobData = data;
    mobData = &singlePlayMobData;
    // Lets Clear work again; it does nothing while this flag is set.
    inPool_ = false;

    hpBar = nullptr;
    // Parts found by child name are looked up once and kept over later lives.
    if (!hpGauge)
        if (platform::Transform* child = transform().Find("HpGauge"))
            hpGauge = child->gameObject().GetComponent<platform::Slider>();
    if (IsBoss()) {
        // The bar is borrowed from the top screen and handed back in Die. Without that screen
        // hpBar stays null, which RefreshHpBar skips.
        if (auto* top = ScreenLinks::Get<ISinglePlayTop>())
            hpBar = top->GetMobHpBar();
        if (!bossMarker)
            MakeBossMarker();
    }

    agent = GetComponent<platform::NavMeshAgent>();
    if (agent) {
        agent->SetEnabled(true);
        agent->speed = mobData->MoveSpeed;
        // Undoes the stop that Die left on the agent.
        agent->isStopped = false;
    }
    hpRate = hpMultiplier;
    atkRate = atkMultiplier;
    // An Hp of 200 with a multiplier of 1.5 gives 300 for both values.
    curHp = hpMax = static_cast<float>(data.Hp) * hpRate;
    RefreshHpBar();

    isDie = false;
    deadTime = 0;
    // Handed to DieDummy at death. It starts false for a creature, and Suicide clears it for other
    // types.
    isMakeRoot = mobType != "creature";
    isKnockback = false;
    // A mob cleared away in the middle of a knockback left its body kinematic.
    if (rigid) {
        rigid->isKinematic = false;
        rigid->velocity = {};
    }

    BuildSkillCycle();
    if (!atkRangeChecker)
        if (platform::Transform* child = transform().Find("AtkRange"))
            atkRangeChecker = child->gameObject().GetComponent<ColliderChecker>();
    if (atkRangeChecker) {
        // Physics does the range test: the trigger takes the row's attack range as radius, and the
        // callbacks below record the player inside it.
        if (auto* sphere = atkRangeChecker->GetComponent<platform::SphereCollider>())
            sphere->radius = data.AtkRange;
        atkRangeChecker->Build(
            {"Player"}, [this](platform::Collider& other) { atkTarget = other.GetComponent<SinglePlayer>(); },
            [this](platform::Collider& other) {
                // Another unit leaving the range does not clear the current target.
                if (atkTarget == other.GetComponent<SinglePlayer>())
                    atkTarget = nullptr;
            });
    }
    // A pooled mob's watchers still list what touched it in its last life; a player listed there
    // would never enter again.
    if (atkRangeChecker)
        atkRangeChecker->RemoveAllTargets();
    atkTarget = nullptr;
    curAtkDelay = 0;
    isBurn = false;
    isPlayingHitEffect = false;
    isStun = false;
    isSlow = false;
    canAtk = true;

    ApplyScale(1, 1);
    MakeSkeleton();
    target = player ? &player->transform() : nullptr;
    moveState = MoveState::MoveToPlayer;
    prevMoveState = moveState;
    curMoveStateTime = 0;
    moveStateTime = 0;

    if (!bodyCollider)
        if (platform::Transform* child = transform().Find("Body"))
            bodyCollider = child->gameObject().GetComponent<ColliderChecker>();
    // Body contact is watched for a mob whose row names a missile or has a non-zero pattern.
    canBodyAtk = !data.Missile.empty() || data.PatternId != 0;
    if (canBodyAtk && bodyCollider) {
        bodyCollider->Build(
            {"Player"},
            [this](platform::Collider& other) {
                if (auto* p = other.GetComponent<SinglePlayer>())
                    bodyAtkTarget = p;
            },
            [this](platform::Collider& other) {
                if (other.GetComponent<SinglePlayer>())
                    bodyAtkTarget = nullptr;
            });
    }
    if (bodyCollider)
        bodyCollider->RemoveAllTargets();
    // The first contact hits at once.
    curBodyAtkTime = bodyAtkTime;

    bodyAtkTarget = nullptr;
    canMoveStateChange = true;
    canMove = true;
    OnArriveCallback = nullptr;
    OnResumeMoveCallback = nullptr;
    // Also drops the subscription the cycle's first skill made while the cycle was built.
    dieCallback.RemoveAllListeners();
}

void Mob::MakeBossMarker() {
    platform::Transform* canvas = singlePlayManager ? singlePlayManager->damageCanvas : nullptr;
    platform::GameObject* object =
        ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kBossMarker, canvas);
    if (!object)
        return;
    // An object without an indicator goes straight back to its pool, so bossMarker is set only for
    // a usable marker.
    auto* indicator = object->GetComponent<IItemIndicator>();
    if (!indicator) {
        Log::Error("no indicator on", kBossMarker);
        ObjectPoolManager::Instance().Return(kBossMarker, object);
        return;
    }
    bossMarker = object;
    indicator->Init(canvas, &transform(),
                    AssetManager::Instance().GetSpriteAssetInAtlas("Icon_boss", AssetKey::ImageKey));
}

void Mob::ReturnBossMarker() {
    // A marker already destroyed is not returned. The reference is cleared either way, so the
    // second call, from Clear after Die, finds nothing to do.
    if (bossMarker && bossMarker->IsAlive())
        ObjectPoolManager::Instance().Return(kBossMarker, bossMarker);
    bossMarker = nullptr;
}

void Mob::ApplyScale(float sx, float sy) {
    const float base = mobData ? mobData->MobScale : 1;
    // The factors apply to this call and are not stored. With mobScale.x 1, a row scale of 2 and
    // sx 1.5, x becomes 3; z takes neither factor.
    transform().SetLocalScale({mobScale.x * base * sx, mobScale.y * base * sy, mobScale.z * base});
}

void Mob::MakeSkeleton() {
    // Gives back the former body first, so the mob does not hold two.
    ReturnBody();
    const bool plain = mobData->SpriteLibraryAssetKey == "none";
    platform::GameObject* body = ObjectPoolManager::Instance().Get(plain ? "Skeleton" : "IngameRes",
                                                                   mobData->TemplateKey, &transform());
    if (!body) {
        Log::Error("no mob body", mobData->TemplateKey);
        return;
    }
    // Init overwrites the row before ReturnBody runs, so the key of the body actually taken is
    // kept apart from it; the body has to return under that key.
    bodyKey = mobData->TemplateKey;
    goSkeleton = body;
    body->transform().SetLocalPosition({});
    animator = body->GetComponentInChildren<platform::Animator>(true);
    auto* skeleton = body->GetComponentInChildren<platform::SkeletonAnimation>(true);
    // A pooled body may come back from a mob that stopped its animation.
    if (skeleton)
        skeleton->timeScale = 1;
    if (animator)
        animator->speed = 1;
    BindBodySkeleton(skeleton, animator);

    animEventHandler = body->GetComponent<AnimEventHandler>();
    if (!animEventHandler)
        animEventHandler = body->AddComponent<AnimEventHandler>();
    // The handler stays on the pooled body, so the id is kept for ReturnBody to unregister.
    // Otherwise the body's next user would trigger this mob's Destroy too.
    destroyEventId = animEventHandler->Register("Destroy", [this] { Destroy(); });
    if (animator) {
        // The animator's callback holds a handle instead of a pointer, so an event that comes
        // after the handler is destroyed is ignored.
        platform::Handle<AnimEventHandler> handler(animEventHandler);
        animator->onEvent = [handler](const std::string& eventName) {
            if (AnimEventHandler* live = handler.Get())
                live->Call(eventName);
        };
    }
}

void Mob::BindBodySkeleton(platform::SkeletonAnimation* skeleton, platform::Animator* bodyAnimator) const {
    if (!skeleton)
        return;
    // Data is loaded once per pooled body; a reused one goes straight to the animator step. A
    // template key "Slime" would look for "Slime_SkeletonData".
    if (!skeleton->Data()) {
        const std::string dataName = mobData->TemplateKey + "_SkeletonData";
        auto* text = AssetManager::Instance().GetAsset<platform::TextAsset>(AssetKey::SkeletonKey, dataName);
        std::shared_ptr<const platform::SkeletonData> data =
            text ? platform::SkeletonData::FromAsset(*text) : nullptr;
        // Leaving here also skips the animator step, which dereferences the skeleton's data.
        if (!data) {
            Log::Error("no mob skeleton data", dataName);
            return;
        }
        skeleton->SetSkeletonData(data);
        skeleton->SetSkin("default");
        skeleton->SetSlotsToSetupPose();
    }
    // Each life starts from the entry state.
    if (bodyAnimator)
        bodyAnimator->UseSkeleton(*skeleton->Data());
}

void Mob::ReturnBody() {
    // An id of -1 means nothing is registered. Unregistering comes before the body is returned,
    // and the resets below make a repeated call harmless.
    if (animEventHandler && destroyEventId >= 0 && animEventHandler->IsAlive())
        animEventHandler->UnRegister("Destroy", destroyEventId);
    destroyEventId = -1;
    animEventHandler = nullptr;
    if (goSkeleton && !bodyKey.empty() && goSkeleton->IsAlive())
        ObjectPoolManager::Instance().Return(bodyKey, goSkeleton);
    goSkeleton = nullptr;
    bodyKey.clear();
    animator = nullptr;
}

void Mob::RefreshHpBar() {
    // 150 of 300 gives 0.5; a maximum of 0 gives an empty bar instead of a division by zero.
    const float ratio = hpMax > 0 ? curHp / hpMax : 0;
    if (hpBar)
        hpBar->SetHpGauge(ratio);
    if (hpGauge)
        hpGauge->SetValueWithoutNotify(ratio);
}

bool Mob::RunEnded() const {
    // Without a play manager the run counts as not ended.
    return singlePlayManager && singlePlayManager->isGameEnd;
}

void Mob::Die() {
    if (isDie)
        return;
    curHp = 0;
    // Set before the manager and listeners are called, so a nested Die returns at once and a life
    // reports its death a single time.
    isDie = true;
    deadTime = 0;
    if (animator)
        animator->SetTrigger("isDie");
    if (agent)
        agent->isStopped = true;
    if (hpBar) {
        if (auto* top = ScreenLinks::Get<ISinglePlayTop>())
            top->ReturnMobHpBar(hpBar);
        hpBar = nullptr;
    }
    ReturnBossMarker();
    // Hazards already on the field run on under the play manager.
    const auto skills = std::move(singlePlayMobSkills);
    // A moved-from map has no promised content, so it is cleared explicitly. Clear then finds no
    // skills here and does not return those the manager has taken over.
    singlePlayMobSkills.clear();
    curSinglePlayMobSkill = nullptr;
    for (const auto& [key, skill] : skills)
        if (singlePlayManager && skill)
            singlePlayManager->AddMobSkill(skill);
    if (singlePlayManager)
        singlePlayManager->DieDummy(this, isMakeRoot);
    // Listeners run after the manager has dealt with the death, then are dropped, since a
    // subscription lasts for one life.
    dieCallback.Invoke(this);
    dieCallback.RemoveAllListeners();
}

void Mob::Suicide() {
    // Must precede Die, which passes the flag on.
    isMakeRoot = false;
    Die();
}

void Mob::Destroy() {
    Clear();
}

void Mob::Clear() {
    // A second call must not return the same object to the pool twice.
    if (inPool_)
        return;
    inPool_ = true;
    target = nullptr;
    atkTarget = nullptr;
    bodyAtkTarget = nullptr;
    for (const auto& [key, skill] : singlePlayMobSkills) {
        if (!skill)
            continue;
        // A mob that died has no skills left here, so this stops and returns those of a mob
        // cleared while alive.
        skill->ClearProc();
        ObjectPoolManager::Instance().Return(key, &skill->gameObject());
    }
    singlePlayMobSkills.clear();
    curSinglePlayMobSkill = nullptr;
    // A living boss cleared away takes its marker along.
    ReturnBossMarker();
    // The body was attached under the mob's transform, so it goes to its own pool before the mob
    // does.
    ReturnBody();
    ObjectPoolManager::Instance().Return("SinglePlayMob", &gameObject());
}

float Mob::GetDamage() const {
    return mobData ? mobData->Atk * atkRate : 0;
}

float Mob::GetHealth() const {
    // Full health from the row, not what remains: 200 at a rate of 1.5 gives 300 even when the mob
    // is hurt.
    return mobData ? hpRate * static_cast<float>(mobData->Hp) : 0;
}

float Mob::GetMoveSpeed() const {
    return mobData ? mobData->MoveSpeed : 0;
}

float Mob::GetAtkRange() const {
    return mobData ? mobData->AtkRange : 0;
}

float Mob::GetAtkSpeed() const {
    // The reciprocal of the row's value: 2 gives 0.5, while zero or less gives 0 and avoids the
    // division.
    return mobData && mobData->AtkSpeed > 0 ? 1 / mobData->AtkSpeed : 0;
}

Mob::TeamType Mob::GetTeamType() const {
    // Without a player to compare with, no side can be told, so the mob counts as neutral.
    if (!singlePlayManager || !singlePlayManager->myPlayer)
        return TeamType::Nature;
    return TeamId == singlePlayManager->myPlayer->teamId ? TeamType::Ally : TeamType::Enemy;
}

}  // namespace tqv
