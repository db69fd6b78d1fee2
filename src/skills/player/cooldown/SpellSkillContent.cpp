/*
 * Ties template keys to builder functions, so that skills, projectiles and the witch's hit effect
 * can be created by name. Small generic helpers cover the plain cases: a skill is one component on
 * its root, a projectile adds a body and a trigger sphere. The meteor and the witch missile start
 * from the same projectile builder and then add their own parts. Nothing is built here; the
 * builders run when a template is used, so registration has to come first.
 */
#include "skills/player/cooldown/SpellSkillContent.h"

#include <string>

#include "battle/AtkEffectUI.h"
#include "battle/BattleLayers.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "skills/player/cooldown/SinglePlayDarkStar.h"
#include "skills/player/cooldown/SinglePlayDubbleSuriken.h"
#include "skills/player/cooldown/SinglePlayFireRay.h"
#include "skills/player/cooldown/SinglePlayFireRays.h"
#include "skills/player/cooldown/SinglePlayFireStorm.h"
#include "skills/player/cooldown/SinglePlayMeteor.h"
#include "skills/player/cooldown/SinglePlaySkillDarkStar.h"
#include "skills/player/cooldown/SinglePlaySkillDubbleSuriken.h"
#include "skills/player/cooldown/SinglePlaySkillFireRay.h"
#include "skills/player/cooldown/SinglePlaySkillFireRays.h"
#include "skills/player/cooldown/SinglePlaySkillFireStorm.h"
#include "skills/player/cooldown/SinglePlaySkillLittleWitch.h"
#include "skills/player/cooldown/SinglePlaySkillMeteor.h"
#include "skills/player/cooldown/SinglePlaySkillTornado.h"
#include "skills/player/cooldown/SinglePlaySkillTwinStar.h"
#include "skills/player/cooldown/SinglePlayTornado.h"
#include "skills/player/cooldown/SinglePlayTwinStar.h"
#include "skills/player/cooldown/SinglePlayWitchMissile.h"

namespace tqv {
namespace {

using WitchType = SinglePlaySkillLittleWitch::WitchType;

// Serves as both the template key and the missile's hitEffectKey; the burst finds its effect
// because the two are the same.
constexpr const char* kWitchHitEffect = "FX_WitchMissileHit";
// Names the clip and is also the target of the trigger transition, so both must use this one
// constant.
constexpr const char* kMeteorState = "Meteor";
constexpr float kMeteorSeconds = 1.0f;
// Has to stay within kMeteorSeconds, or the impact event would lie beyond the end of the clip.
constexpr float kMeteorImpactSeconds = 0.6f;

// The key is passed separately from the type, so nothing checks that the two belong together.
template <typename T>
void RegisterSkill(const char* templateKey) {
    platform::Templates::Register(templateKey, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

// A player projectile: its component, a kinematic body and a trigger sphere of the radius.
template <typename T>
T* BuildProjectile(platform::GameObject& root, float radius) {
    root.SetLayer(BattleLayer::PlayerProjectile);
    T* projectile = root.AddComponent<T>();
    // Kinematic because the projectiles move themselves by setting their transform; forces must
    // not move them as well.
    root.AddComponent<platform::Rigidbody>()->isKinematic = true;
    auto* volume = root.AddComponent<platform::SphereCollider>();
    // A trigger reports contacts without blocking, so a projectile can pass through what it hits.
    volume->isTrigger = true;
    // This is the radius before any scale that a projectile takes from its skill's Size at launch.
    volume->radius = radius;
    return projectile;
}

// For projectiles that need nothing beyond the common parts; others register a builder of their
// own.
template <typename T>
void RegisterProjectile(const char* key, float radius) {
    // The radius is captured by value because the builder runs after this call has returned.
    platform::Templates::Register(key,
                                  [radius](platform::GameObject& root) { BuildProjectile<T>(root, radius); });
}

void BuildMeteor(platform::GameObject& root) {
    auto* meteor = BuildProjectile<SinglePlayMeteor>(root, 1.2f);
    auto* animator = root.AddComponent<platform::Animator>();
    // The clip drives the meteor through two timed events: the impact at 0.6 s and the end at 1.0
    // s, the clip's full length.
    animator->AddClip({kMeteorState,
                       kMeteorSeconds,
                       false,
                       "",
                       {{kMeteorImpactSeconds, SinglePlayMeteor::kImpactEvent},
                        {kMeteorSeconds, SinglePlayMeteor::kEndEvent}}});
    animator->AddTriggerTransition(SinglePlayMeteor::kStartTrigger, kMeteorState);
    // Gives the meteor the animator it belongs with, so its start trigger reaches the transition
    // set up above.
    meteor->animMeteor = animator;
}

void BuildWitchMissile(platform::GameObject& root) {
    auto* missile = BuildProjectile<SinglePlayWitchMissile>(root, 0.6f);
    // BuildProjectile returns just the projectile, so the sphere it added is fetched again.
    // Explosion reads its centre and radius; left null, the burst would have a radius of 0.
    missile->sphereTrigger = root.GetComponent<platform::SphereCollider>();
    missile->hitEffectKey = kWitchHitEffect;
    // Being a child of the missile, the cross-hair would travel with it; the missile's Proc keeps
    // it on the landing point.
    missile->goCrossHair = platform::GameObject::Create("WitchCrossHair", &root.transform());
}

// Registers a pair for one witch type: the skill with its type preset, and the missile under the
// key that the skill class derives from that type. The missile builder is the same for each type.
void RegisterWitch(WitchType type, const char* skillKey) {
    platform::Templates::Register(skillKey, [type](platform::GameObject& root) {
        root.AddComponent<SinglePlaySkillLittleWitch>()->witchType = type;
    });
    platform::Templates::Register(SinglePlaySkillLittleWitch::MissileKey(type), BuildWitchMissile);
}

// Attaches AtkEffectUI up front, so the burst finds it on the object and has no need to add it.
void BuildHitEffect(platform::GameObject& root) {
    root.AddComponent<platform::RectTransform>();
    root.AddComponent<AtkEffectUI>();
}

}  // namespace

void RegisterSpellSkillContent() {
    RegisterSkill<SinglePlaySkillMeteor>("SinglePlaySkillMeteor");
    platform::Templates::Register(SinglePlaySkillMeteor::kMeteorKey, BuildMeteor);

    // Each type needs its own call, since skill key and missile key both differ by type; the hit
    // effect is shared and registered once.
    RegisterWitch(WitchType::Black, "SinglePlaySkillLittleWitchBlack");
    RegisterWitch(WitchType::Purple, "SinglePlaySkillLittleWitchPurple");
    RegisterWitch(WitchType::Haze, "SinglePlaySkillLittleWitchHaze");
    platform::Templates::Register(kWitchHitEffect, BuildHitEffect);

    RegisterSkill<SinglePlaySkillDarkStar>("SinglePlaySkillDarkStar");
    // Projectile keys come from the launcher's own constant, so the template and the launcher that
    // asks for it cannot drift apart.
    RegisterProjectile<SinglePlayDarkStar>(SinglePlaySkillDarkStar::kStarKey, 0.4f);
    RegisterSkill<SinglePlaySkillDubbleSuriken>("SinglePlaySkillDubbleSuriken");
    RegisterProjectile<SinglePlayDubbleSuriken>(SinglePlaySkillDubbleSuriken::kSurikenKey, 0.4f);
    RegisterSkill<SinglePlaySkillTwinStar>("SinglePlaySkillTwinStar");
    RegisterProjectile<SinglePlayTwinStar>(SinglePlaySkillTwinStar::kStarKey, 0.35f);

    RegisterSkill<SinglePlaySkillFireRay>("SinglePlaySkillFireRay");
    RegisterProjectile<SinglePlayFireRay>(SinglePlaySkillFireRay::kRayKey, 0.35f);
    RegisterSkill<SinglePlaySkillFireRays>("SinglePlaySkillFireRays");
    RegisterProjectile<SinglePlayFireRays>(SinglePlaySkillFireRays::kRayKey, 0.35f);

    RegisterSkill<SinglePlaySkillFireStorm>("SinglePlaySkillFireStorm");
    RegisterProjectile<SinglePlayFireStorm>(SinglePlaySkillFireStorm::kBallKey, 0.4f);
    RegisterSkill<SinglePlaySkillTornado>("SinglePlaySkillTornado");
    RegisterProjectile<SinglePlayTornado>(SinglePlaySkillTornado::kTornadoKey, 0.5f);
}

}  // namespace tqv
