/*
 * Carries one tornado around the character until its age reaches its lifetime, hurting mobs on
 * contact. Init sets the place on the ring and the starting age, Proc turns the stored offset
 * about the character's current position, and destruction reports back to the launcher.
 */
#include "skills/player/cooldown/SinglePlayTornado.h"

#include <string>

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/OrbitRing.h"
#include "skills/player/cooldown/SinglePlaySkillTornado.h"

namespace tqv {

void SinglePlayTornado::Init(SinglePlaySkillTornado* launcher, float angle, float lifetime,
                             float curDuration) {
    skillTornado = launcher;
    duration = lifetime;
    // Cleared first, so a reused tornado cannot go on following an earlier character.
    tfPlayer = nullptr;
    if (launcher && launcher->owner) {
        platform::GameObject* skeleton = launcher->owner->GoSkeleton();
        tfPlayer = skeleton ? &skeleton->transform() : &launcher->owner->transform();
    }
    if (tfPlayer)
        relativeDistance = OrbitRing::Place(transform(), tfPlayer->Position(), launcher->Range(), angle);
    transform().SetRotation(platform::Quaternion::Identity());
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
    // Not zero for a ring laid by a reset: with a lifetime of 5 and an age of 3, 2 seconds remain.
    curDestroyTime = curDuration;
}

void SinglePlayTornado::Proc() {
    if (isDestroy)
        return;
    if (tfPlayer && skillTornado) {
        // At 180 degrees per second and a speed of 1, a frame of 1/60 s turns the tornado by 3
        // degrees.
        const float degrees = OrbitDegPerSec * platform::Time::DeltaTime() * skillTornado->Speed();
        relativeDistance = OrbitRing::Step(transform(), tfPlayer->Position(), relativeDistance, degrees);
        transform().SetRotation(platform::Quaternion::Identity());
    }
    // The age is tested before it grows, so a tornado laid at or past its lifetime ends in its
    // first Proc.
    if (curDestroyTime >= duration)
        Destroy();
    else
        curDestroyTime += platform::Time::DeltaTime();
}

void SinglePlayTornado::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = LivingMob(other);
    if (!mob || !skillTornado)
        return;
    HitMob(*mob, *skillTornado);
    static const std::string hitSound = kFireHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
}

void SinglePlayTornado::OnDestroyed() {
    if (skillTornado)
        skillTornado->RemoveTornado(this);
}

}  // namespace tqv
