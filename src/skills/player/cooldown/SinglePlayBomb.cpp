/*
 * Supplies the launch, flight step and blast of one bomb on top of ArcBomb, with the blast radius
 * taken from the skill's Size.
 */
#include "skills/player/cooldown/SinglePlayBomb.h"

#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillBomb.h"

namespace tqv {

SinglePlayBomb::SinglePlayBomb() : ArcBomb("SinglePlayBomb", kSound, SinglePlaySkillBomb::kBombKey) {}

void SinglePlayBomb::Init(SinglePlaySkillBomb* launcher, float fuse, const platform::Vector3& start,
                          const platform::Vector3& end) {
    Launch(launcher, fuse, start, end);
}

void SinglePlayBomb::Step(float) {
    Fly();
}

void SinglePlayBomb::Explosion() {
    ShowExplosionEffect(explosionEff);
    AttackByDamageAll();
    static const std::string sound = kBlastSound;
    SoundManager::PlayOneShotSFX(sound, transform().Position(), &transform());
    // Comes last, since the effect, the damage and the sound all work from the live bomb, its
    // position and its skill.
    Destroy();
}

void SinglePlayBomb::AttackByDamageAll() {
    if (sphereTrigger && skill)
        HitAllInSphere(*sphereTrigger, skill->Size(), *skill, false);
}

}  // namespace tqv
