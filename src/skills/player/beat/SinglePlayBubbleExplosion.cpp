/*
 * Hits mobs on contact during a short stay and then goes back to the pool. Init places and scales
 * the burst and restarts its clock but leaves destroyTime as it is. Update only measures the time;
 * the damage comes from OnCollideBegin, which needs the launcher to be alive at that moment.
 */
#include "skills/player/beat/SinglePlayBubbleExplosion.h"

#include "battle/Mob.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlaySkillWaterBubble.h"

namespace tqv {

void SinglePlayBubbleExplosion::Init(SinglePlaySkillWaterBubble* launcher, SinglePlayer* character,
                                     const platform::Vector3& at) {
    // Held as a handle because the burst may outlast its launcher; a plain pointer could dangle by
    // the time of a contact.
    singlePlaySkillWaterBubble = platform::Handle<SinglePlaySkillWaterBubble>(launcher);
    owner = character;
    transform().SetPosition({at.x, 0.5f, at.z});
    const float scale = launcher ? launcher->Size() : 1.0f;
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayBubbleExplosion::Update() {
    // Strictly less, so a clock exactly equal to destroyTime lets the burst stand for one more
    // update.
    if (destroyTime < curDestroyTime)
        Destroy();
    curDestroyTime += platform::Time::DeltaTime();
}

void SinglePlayBubbleExplosion::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other))
        return;
    Mob* mob = LivingMob(other);
    // With the launcher gone the burst still breaks gold boxes above, but a mob takes no hit and
    // no sound plays.
    const SinglePlaySkillWaterBubble* launcher = singlePlaySkillWaterBubble.Get();
    if (!mob || !launcher)
        return;
    Hit(*mob, *launcher);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
}

void SinglePlayBubbleExplosion::OnDestroyed() {
    ObjectPoolManager::Instance().Return(kBurstKey, &gameObject());
}

}  // namespace tqv
