/*
 * Scrolls a wall block along z and ends it after its duration or on hitting the living character.
 * Init leaves the position alone, so the caller has to place the block.
 */
#include "skills/mob/SinglePlayMobMaze.h"

#include "battle/SinglePlayer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillMaze.h"

namespace tqv {

void SinglePlayMobMaze::Init(SinglePlayMobSkillMaze* skill, float scrollSpeed, float lifetime) {
    skillMaze = skill;
    speed = scrollSpeed;
    duration = lifetime;
    curDuration = 0;
    isDestroy = false;
}

void SinglePlayMobMaze::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    transform().SetPosition(transform().Position() - platform::Vector3{0, 0, speed * dt});
    // The duration is checked after the move and against earlier frames' time, so the last frame
    // still scrolls.
    if (duration <= curDuration)
        Destroy();
    else
        curDuration += dt;
}

void SinglePlayMobMaze::Destroy() {
    if (isDestroy)
        return;
    isDestroy = true;
    if (skillMaze)
        skillMaze->RemoveMaze(this);
}

void SinglePlayMobMaze::Explosion() {
    // The effect is shown first, while the block still stands at the point of contact.
    ShowHitEffect(skillMaze ? skillMaze->owner : nullptr);
    Destroy();
}

void SinglePlayMobMaze::OnCollideBegin(platform::Collider& other) {
    if (isDestroy || !skillMaze)
        return;
    // Other colliders, and a dead character, leave the block whole and scrolling.
    if (SinglePlayer* player = TaggedLivingPlayer(other)) {
        player->AttackBy(skillMaze->damage, transform().Position(), 0, 0);
        Explosion();
    }
}

}  // namespace tqv
