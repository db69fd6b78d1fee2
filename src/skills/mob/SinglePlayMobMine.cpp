/*
 * Holds a ring of hidden fragments through a fuse, then shows them and drives them outward until
 * their time is up. The mine owns the fragments from Init to Destroy, which gives them back to the
 * pool before telling the skill. Contacts do not shorten the fuse.
 */
#include "skills/mob/SinglePlayMobMine.h"

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillMine.h"

namespace tqv {

void SinglePlayMobMine::Init(SinglePlayMobSkillMine* skill) {
    skillMine = skill;
    if (skill && skill->owner)
        transform().SetPosition(skill->owner->transform().Position());
    curWaitTime = 0;
    curDestroyTime = 0;
    isExplosion = false;
    isDestroy = false;
    missiles.clear();
    const int count = skill ? skill->missileCount : 0;
    // Whole degrees: 8 fragments stand 45 apart, while 7 stand 51 apart and leave 54 between the
    // last and the first. The check avoids dividing by zero.
    const int spread = count > 0 ? 360 / count : 0;
    for (int i = 0; i < count; ++i) {
        platform::GameObject* missile =
            ObjectPoolManager::Instance().Get("IngameRes", kMissileKey, &transform());
        if (!missile)
            break;
        missile->transform().SetPosition(transform().Position());
        // The rotation sets each fragment's forward axis, which is the direction Proc later moves
        // it in.
        missile->transform().SetRotation(
            platform::Quaternion::AngleAxis(static_cast<float>(spread * i), platform::Vector3::Up()));
        missile->SetActive(false);
        missiles.push_back(missile);
    }
}

void SinglePlayMobMine::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    if (!isExplosion) {
        if (curWaitTime >= waitTime)
            Explosion();
        else
            curWaitTime += dt;
    }
    // Tested again because the fuse may have run out just above; the fragments then start moving
    // on that same frame.
    if (!isExplosion)
        return;
    // Counted from the explosion: with the defaults the mine lasts about 1.5 + 3 = 4.5 s.
    if (curDestroyTime >= destroyTime) {
        Destroy();
        return;
    }
    curDestroyTime += dt;
    for (platform::GameObject* missile : missiles)
        missile->transform().SetPosition(missile->transform().Position() +
                                         missile->transform().Forward() * speed * dt);
}

void SinglePlayMobMine::Explosion() {
    for (platform::GameObject* missile : missiles)
        missile->SetActive(true);
    isExplosion = true;
}

void SinglePlayMobMine::Destroy() {
    if (isDestroy)
        return;
    isDestroy = true;
    for (platform::GameObject* missile : missiles)
        ObjectPoolManager::Instance().Return(kMissileKey, missile);
    // Dropped at once, since the pool may hand these objects to someone else.
    missiles.clear();
    if (skillMine)
        skillMine->RemoveMine(this);
}

void SinglePlayMobMine::OnCollideBegin(platform::Collider& other) {
    if (isDestroy || !skillMine)
        return;
    // The mine is not used up by a hit, so a later contact can hurt again.
    if (SinglePlayer* player = TaggedLivingPlayer(other))
        player->AttackBy(skillMine->damage, transform().Position(), 0.02f, 0.2f);
}

}  // namespace tqv
