/*
 * Keeps a ball circling the character and hits what it touches. Init finds the centre and lets
 * OrbitRing place the ball; the offset it gives back is kept in `relativeDistance`, which Proc
 * feeds to OrbitRing again each frame, so Init has to run before Proc. Collisions strike on entry
 * only, and the end of the ball's life takes it off the launcher's books and hands it to the pool.
 */
#include "skills/player/cooldown/SinglePlayFireStorm.h"

#include <string>

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/OrbitRing.h"
#include "skills/player/cooldown/SinglePlaySkillFireStorm.h"

namespace tqv {
namespace {

// Falls back to the owner's own transform when there is no skeleton object; null without a
// launcher or owner, which leaves the ball standing still.
platform::Transform* OrbitCentre(const PlayerSkill* launcher) {
    if (!launcher || !launcher->owner)
        return nullptr;
    platform::GameObject* skeleton = launcher->owner->GoSkeleton();
    return skeleton ? &skeleton->transform() : &launcher->owner->transform();
}

}  // namespace

void SinglePlayFireStorm::Init(SinglePlaySkillFireStorm* launcher, float angle, float) {
    skillFireStorm = launcher;
    tfPlayer = OrbitCentre(launcher);
    transform().SetRotation(platform::Quaternion::Identity());
    // A centre is found only through a launcher, so `launcher` is not null here.
    if (tfPlayer)
        relativeDistance = OrbitRing::Place(transform(), tfPlayer->Position(), launcher->Range(), angle);
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayFireStorm::Proc() {
    if (isDestroy || !tfPlayer)
        return;
    // The angle scales with the frame time: at 180 degrees per second a frame of 0.02 s turns the
    // ball by 3.6 degrees.
    relativeDistance = OrbitRing::Step(transform(), tfPlayer->Position(), relativeDistance,
                                       OrbitDegPerSec * platform::Time::DeltaTime());
}

void SinglePlayFireStorm::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = LivingMob(other);
    if (!mob || !skillFireStorm)
        return;
    HitMob(*mob, *skillFireStorm);
    static const std::string hitSound = kFireHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
}

void SinglePlayFireStorm::OnDestroyed() {
    // The launcher drops its entry before the object goes back to the pool, where it can be handed
    // out again.
    if (skillFireStorm)
        skillFireStorm->RemoveTornado(this);
    ObjectPoolManager::Instance().Return(SinglePlaySkillFireStorm::kBallKey, &gameObject());
}

}  // namespace tqv
