/*
 * Stands a strike ahead of the character through Place, then answers each contact by removing a
 * gold box or by hitting a living mob with a sound and an effect.
 */
#include "skills/player/beat/SinglePlayKnife.h"

#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"
#include "skills/player/beat/BeatHitEffect.h"

namespace tqv {

void SinglePlayKnife::Init(BeatLauncher* launcher, float standSeconds, const platform::Vector3& facing) {
    // OnCollideBegin ignores mobs while this is null, since Hit needs the launcher.
    skillKnife = launcher;
    Place(launcher, standSeconds, facing, -90, 0.5f);
}

void SinglePlayKnife::OnCollideBegin(platform::Collider& other) {
    if (other.gameObject().CompareTag(kGoldBoxTag)) {
        if (auto* box = other.gameObject().GetComponentInParent<SinglePlayGoldBox>())
            box->Remove();
        return;
    }
    Mob* mob = LivingMob(other);
    if (!mob || !skillKnife)
        return;
    Hit(*mob, *skillKnife);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    // The effect appears at the strike's own position, whereas the sound plays at the mob's.
    BeatHitEffect::Show(hitEffectKey, skillKnife, transform().Position());
}

}  // namespace tqv
