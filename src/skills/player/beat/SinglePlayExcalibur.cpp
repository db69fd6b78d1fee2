/*
 * Stands an upright strike before the character and hurts mobs that touch it. Placement, lifetime
 * and removal come from PlacedStrike; this class supplies the pitch and lift and handles contacts.
 */
#include "skills/player/beat/SinglePlayExcalibur.h"

#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"
#include "skills/player/beat/BeatHitEffect.h"

namespace tqv {

void SinglePlayExcalibur::Init(BeatLauncher* launcher, float standSeconds, const platform::Vector3& facing) {
    skillExcalibur = launcher;
    Place(launcher, standSeconds, facing, -90, 0.5f);
}

void SinglePlayExcalibur::OnCollideBegin(platform::Collider& other) {
    if (other.gameObject().CompareTag(kGoldBoxTag)) {
        if (auto* box = other.gameObject().GetComponentInParent<SinglePlayGoldBox>())
            box->Remove();
        return;
    }
    Mob* mob = LivingMob(other);
    if (!mob || !skillExcalibur)
        return;
    Hit(*mob, *skillExcalibur);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    // The effect appears at the strike's own position, whereas the sound plays at the mob.
    BeatHitEffect::Show(hitEffectKey, skillExcalibur, transform().Position());
}

}  // namespace tqv
