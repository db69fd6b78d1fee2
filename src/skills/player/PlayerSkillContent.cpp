/*
 * Registers builders that assemble game objects from components: one for each skill, one for the
 * fireball's missile and one for its hit effect. The missile and its effect are linked only by a
 * shared key string.
 */
#include "skills/player/PlayerSkillContent.h"

#include "battle/AtkEffectUI.h"
#include "battle/BattleLayers.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "skills/player/SinglePlayMissile.h"
#include "skills/player/SinglePlaySkillArisa.h"
#include "skills/player/SinglePlaySkillDolores.h"
#include "skills/player/SinglePlaySkillExpRange.h"
#include "skills/player/SinglePlaySkillFireball.h"
#include "skills/player/SinglePlaySkillFlora.h"
#include "skills/player/SinglePlaySkillHealth.h"
#include "skills/player/SinglePlaySkillHealthRegen.h"
#include "skills/player/SinglePlaySkillMezrael.h"
#include "skills/player/SinglePlaySkillNelly.h"
#include "skills/player/SinglePlaySkillSkillSize.h"
#include "skills/player/SinglePlaySkillSpeed.h"
#include "skills/player/SinglePlaySkillTacion.h"

namespace tqv {
namespace {

// Serves both as the effect's template key and as the missile's hitEffectKey, so the effect is
// asked for under the name it is registered with.
constexpr const char* kFireballHitEffect = "FX_FireballHit";

template <typename T>
void RegisterSkill(const char* templateKey) {
    // The type alone decides which component is added; the compiler does not check that the key
    // string matches it.
    platform::Templates::Register(templateKey, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

void BuildMissile(platform::GameObject& root) {
    root.SetLayer(BattleLayer::PlayerProjectile);
    auto* missile = root.AddComponent<SinglePlayMissile>();
    // FlatShot::Explosion hands this key to BeatHitEffect::Show, which shows nothing when the key
    // is empty.
    missile->hitEffectKey = kFireballHitEffect;
    auto* body = root.AddComponent<platform::Rigidbody>();
    // FlatShot::Proc moves the missile through its transform, so the physics must not push it as
    // well.
    body->isKinematic = true;
    auto* volume = root.AddComponent<platform::SphereCollider>();
    volume->isTrigger = true;
    // This is the radius before scaling; FlatShot::Init sets the object's scale to the launcher's
    // Size.
    volume->radius = 0.25f;
}

void BuildHitEffect(platform::GameObject& root) {
    root.AddComponent<platform::RectTransform>();
    // BeatHitEffect::Show looks for this component and adds one itself if it is missing.
    root.AddComponent<AtkEffectUI>();
}

}  // namespace

void RegisterPlayerSkillContent() {
    RegisterSkill<SinglePlaySkillFireball>("SinglePlaySkillFireball");
    // The fireball passes the same constant to its launcher as the pool key, so the template and
    // the pool request stay in step.
    platform::Templates::Register(SinglePlaySkillFireball::kMissileKey, BuildMissile);
    platform::Templates::Register(kFireballHitEffect, BuildHitEffect);

    RegisterSkill<SinglePlaySkillHealth>("SinglePlaySkillHealth");
    RegisterSkill<SinglePlaySkillExpRange>("SinglePlaySkillExpRange");
    RegisterSkill<SinglePlaySkillHealthRegen>("SinglePlaySkillHealthRegen");
    RegisterSkill<SinglePlaySkillSkillSize>("SinglePlaySkillSkillSize");
    RegisterSkill<SinglePlaySkillSpeed>("SinglePlaySkillSpeed");
    RegisterSkill<SinglePlaySkillArisa>("SinglePlaySkillArisa");
    RegisterSkill<SinglePlaySkillMezrael>("SinglePlaySkillMezrael");
    RegisterSkill<SinglePlaySkillDolores>("SinglePlaySkillDolores");
    RegisterSkill<SinglePlaySkillFlora>("SinglePlaySkillFlora");
    RegisterSkill<SinglePlaySkillNelly>("SinglePlaySkillNelly");
    RegisterSkill<SinglePlaySkillTacion>("SinglePlaySkillTacion");
}

}  // namespace tqv
