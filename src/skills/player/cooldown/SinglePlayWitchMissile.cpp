/*
 * Flies a missile along a curve chosen once at launch and bursts it when its flight time has run
 * out. Init draws the four curve points and derives the time, Proc places the missile by the
 * elapsed share of that time, and Explosion finds its victims with a sphere query of its own,
 * since the collision callbacks do nothing.
 */
#include "skills/player/cooldown/SinglePlayWitchMissile.h"

#include <algorithm>

#include "battle/AtkEffectUI.h"
#include "battle/BattleLayers.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillLittleWitch.h"

namespace tqv {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void SinglePlayWitchMissile::Init(const platform::Vector3& start, const platform::Vector3& end,
                                  SinglePlaySkillLittleWitch* launcher) {
    transform().SetPosition(start);
    skillLittleWitch = launcher;
    owner = launcher ? launcher->owner : nullptr;
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    platform::Random& random = platform::Random::Engine();
    points[0] = start;
    // The two middle points shape the curve and are not passed through. Their offsets reach 2 to
    // either side in x and up to 2 forward in z, so missiles with the same ends bow differently.
    const float x1 = random.Range(-2.0f, 2.0f);
    const float y1 = random.Range(-0.25f, 0.25f);
    const float z1 = random.Range(0.0f, 2.0f);
    points[1] = start + platform::Vector3{x1, y1, z1};
    const float x2 = random.Range(-2.0f, 2.0f);
    const float y2 = random.Range(-0.25f, 0.25f);
    const float z2 = random.Range(0.0f, 2.0f);
    points[2] = end + platform::Vector3{x2, y2, z2};
    const float x3 = random.Range(-0.5f, 0.5f);
    const float z3 = random.Range(-0.5f, 0.5f);
    // The landing point strays by up to 0.5 in x and z but keeps the height of the given end.
    points[3] = end + platform::Vector3{x3, 0, z3};
    if (goCrossHair)
        goCrossHair->transform().SetPosition(points[3]);
    curDestroyTime = 0;
    const float speed = launcher ? launcher->Speed() : 0;
    const float range = launcher ? launcher->Range() : 0;
    // Range 6 at speed 3 gives 2 seconds. The curve's length plays no part, so a more bowed path
    // is flown faster. The test also keeps a zero speed out of the division.
    if (speed > 0) {
        destroyTime = range / speed;
    } else {
        Log::Error("SinglePlayWitchMissile: no speed, the missile bursts at once",
                   launcher ? launcher->skillId : 0);
        destroyTime = 0;
    }
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayWitchMissile::Proc() {
    if (isDestroy)
        return;
    // Tested before the time grows, so the burst comes one Proc after the time has run out; that
    // earlier Proc has already put the missile on points[3].
    if (destroyTime <= curDestroyTime)
        Explosion();
    else
        curDestroyTime += platform::Time::DeltaTime();
    const float t = destroyTime > 0 ? curDestroyTime / destroyTime : 1;
    transform().SetPosition({CubicBezierCurve(points[0].x, points[1].x, points[2].x, points[3].x, t),
                             CubicBezierCurve(points[0].y, points[1].y, points[2].y, points[3].y, t),
                             CubicBezierCurve(points[0].z, points[1].z, points[2].z, points[3].z, t)});
    // The template creates the cross-hair under the missile's transform, so it is put back on the
    // landing point after each move.
    if (goCrossHair)
        goCrossHair->transform().SetPosition(points[3]);
}

float SinglePlayWitchMissile::CubicBezierCurve(float a, float b, float c, float d, float t) {
    // Elapsed time can overshoot: 2.01 of 2 seconds gives 1.005, which unclamped would carry the
    // point past d.
    t = std::clamp(t, 0.0f, 1.0f);
    const float ab = Lerp(a, b, t);
    const float bc = Lerp(b, c, t);
    const float cd = Lerp(c, d, t);
    // For 0, 0, 1, 1 at t = 0.5 the first pass gives 0, 0.5 and 1, the second 0.25 and 0.75, and
    // the last 0.5.
    return Lerp(Lerp(ab, bc, t), Lerp(bc, cd, t), t);
}

void SinglePlayWitchMissile::Explosion() {
    if (skillLittleWitch) {
        const float scale = skillLittleWitch->Size();
        const platform::Vector3 center =
            transform().Position() + (sphereTrigger ? sphereTrigger->center : platform::Vector3{});
        // The scale set in Init is applied by hand here: a trigger radius of 0.6 at Size 2 bursts
        // with a radius of 1.2.
        const float radius = (sphereTrigger ? sphereTrigger->radius : 0) * scale;
        platform::Physics::OverlapSphere(center, radius, overlaps_,
                                         (1 << BattleLayer::Mob) | (1 << BattleLayer::GoldBox));
        for (platform::Collider* collider : overlaps_) {
            BreakGoldBox(*collider);
            if (Mob* mob = AnyMob(*collider); mob && !mob->isDie)
                HitMob(*mob, *skillLittleWitch);
        }
    }
    if (!hitEffectKey.empty()) {
        platform::Transform* canvas =
            owner && owner->playManager ? owner->playManager->effectCanvas : nullptr;
        if (platform::GameObject* effect =
                ObjectPoolManager::Instance().Get("IngameRes", hitEffectKey, canvas)) {
            // The effect template already carries this component; adding it covers an effect
            // object that comes without one.
            auto* ui = effect->GetComponent<AtkEffectUI>();
            if (!ui)
                ui = effect->AddComponent<AtkEffectUI>();
            ui->Init(hitEffectKey, transform().Position(), kHitEffectSeconds);
        }
    }
    Destroy();
}

void SinglePlayWitchMissile::OnDestroyed() {
    if (skillLittleWitch)
        skillLittleWitch->RemoveWitchMissile(this);
}

}  // namespace tqv
