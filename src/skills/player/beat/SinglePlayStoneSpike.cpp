/*
 * Runs a row of spikes on two indexes: idxEff raises them one by one from the start, and idxDest
 * lowers them one by one once duration is over. Init hides every spike and resets both before
 * placing the row, and Proc advances them each frame until the last spike is down and the strike
 * ends.
 */
#include "skills/player/beat/SinglePlayStoneSpike.h"

#include "battle/Mob.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

void SinglePlayStoneSpike::Init(BeatLauncher* launcher, float standSeconds, const platform::Vector3& facing) {
    skillStoneSpike = launcher;
    idxEff = idxDest = 0;
    curEffectTime = 0;
    for (platform::GameObject* spike : goEffects)
        if (spike)
            spike->SetActive(false);
    Place(launcher, standSeconds, facing, 0, 0);
}

void SinglePlayStoneSpike::Proc() {
    const float dt = platform::Time::DeltaTime();
    const int spikes = static_cast<int>(goEffects.size());
    // The fall runs on after the row has ended, as the spikes go down one by one.
    if (curDestroyTime >= duration) {
        if (idxDest < spikes && goEffects[idxDest])
            goEffects[idxDest]->SetActive(false);
        ++idxDest;
        // Winding the timer back makes the same test pass again about effectTime later: with a
        // duration of 2 and an effectTime of 0.1 it returns to 1.9, and the next spike drops once
        // it reaches 2.
        curDestroyTime = duration - effectTime;
        // With no spikes at all this holds on the first pass, so the strike ends when duration is
        // up.
        if (idxDest >= spikes)
            Destroy();
    } else {
        curDestroyTime += dt;
    }
    // Destroy may have been called just above, and an ended row must not raise more spikes.
    if (isDestroy)
        return;
    // Once every spike is up neither branch runs, so the timer rests at or above effectTime.
    if (curEffectTime >= effectTime && idxEff < spikes) {
        curEffectTime = 0;
        if (goEffects[idxEff])
            goEffects[idxEff]->SetActive(true);
        ++idxEff;
    } else if (curEffectTime < effectTime) {
        curEffectTime += dt;
    }
}

void SinglePlayStoneSpike::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other))
        return;
    Mob* mob = LivingMob(other);
    if (!mob || !skillStoneSpike)
        return;
    Hit(*mob, *skillStoneSpike);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(), &mob->transform());
}

}  // namespace tqv
