/*
 * Registers builders under string keys; each receives an empty root object and adds the components
 * of one skill, projectile or effect. Skills go through RegisterSkill, and every projectile here
 * is assembled by BuildProjectile, which gives it its layer, body and trigger.
 * RegisterCooldownSkillContent runs the four groups. The projectile keys are mostly constants of
 * the classes that use them, so both sides share one spelling.
 */
#include "skills/player/cooldown/CooldownSkillContent.h"

#include "battle/AtkEffect.h"
#include "battle/AtkEffectUI.h"
#include "battle/BattleLayers.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "skills/player/cooldown/SinglePlayBlazeWave.h"
#include "skills/player/cooldown/SinglePlayBomb.h"
#include "skills/player/cooldown/SinglePlayFireWave.h"
#include "skills/player/cooldown/SinglePlayGiganticMissile.h"
#include "skills/player/cooldown/SinglePlayGiganticMissileExplosion.h"
#include "skills/player/cooldown/SinglePlayHammer.h"
#include "skills/player/cooldown/SinglePlayHeavyMissile.h"
#include "skills/player/cooldown/SinglePlayHeavyMissileExplosion.h"
#include "skills/player/cooldown/SinglePlayRobotBomb.h"
#include "skills/player/cooldown/SinglePlaySkillBlazeWave.h"
#include "skills/player/cooldown/SinglePlaySkillBomb.h"
#include "skills/player/cooldown/SinglePlaySkillFireWave.h"
#include "skills/player/cooldown/SinglePlaySkillGiganticMissile.h"
#include "skills/player/cooldown/SinglePlaySkillHammer.h"
#include "skills/player/cooldown/SinglePlaySkillHeavyMissile.h"
#include "skills/player/cooldown/SinglePlaySkillRobotBomb.h"
#include "skills/player/cooldown/SinglePlaySkillThrowingRockHammer.h"
#include "skills/player/cooldown/SinglePlaySkillThrowingStoneHammer.h"
#include "skills/player/cooldown/SinglePlayThrowingRockHammer.h"
#include "skills/player/cooldown/SinglePlayThrowingStoneHammer.h"

namespace tqv {
namespace {

// The same string as ArcBomb's default explosionEff; changing one alone would leave those bombs
// asking for a key that is not registered here.
constexpr const char* kExplosionEffect = "Explosion";
constexpr const char* kHammerHitEffect = "FX_HammerHit";
// Names both the clip and the target of the trigger transition in RegisterHammer, which must
// agree.
constexpr const char* kHammerDestroyState = "Eff_hammer_destroy";
constexpr float kHammerDestroySeconds = 0.2f;

// T appears in no parameter, so it cannot be deduced and each call has to name the skill class.
template <typename T>
void RegisterSkill(const char* templateKey) {
    platform::Templates::Register(templateKey, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

// A player projectile: the component, a kinematic body and a trigger sphere of that radius.
template <typename T>
T* BuildProjectile(platform::GameObject& root, float radius) {
    // This is not one of the two layers HitAllInSphere asks for, so a blast does not pick up other
    // projectiles.
    root.SetLayer(BattleLayer::PlayerProjectile);
    auto* projectile = root.AddComponent<T>();
    auto* body = root.AddComponent<platform::Rigidbody>();
    // Forces and gravity do not move a kinematic body, so the path is left to the projectile's own
    // code. The trigger below reports contacts without blocking anything.
    body->isKinematic = true;
    auto* volume = root.AddComponent<platform::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = radius;
    // Returned so that a builder can go on to set fields on the new component, as the hammers do
    // with hitEffectKey and the explosions with destroyTime.
    return projectile;
}

// A hammer: idle while it flies; its trigger plays a short destroy animation that ends the life.
template <typename T>
void RegisterHammer(const char* key) {
    platform::Templates::Register(key, [](platform::GameObject& root) {
        // T must have a hitEffectKey member. The key set here is registered in RegisterHammers, so
        // the two belong together.
        BuildProjectile<T>(root, 0.4f)->hitEffectKey = kHammerHitEffect;
        auto* animator = root.AddComponent<platform::Animator>();
        // The idle clip carries no event, so a hammer cannot reach its end event until the trigger
        // has switched it to the destroy state.
        animator->AddClip({HammerProjectile::kIdleState, 0.5f, true, {}, {}});
        // The end event sits at 0.2 s, the full length of the clip, so the animation has played
        // out when it fires. Length and event time share one constant; an event placed later than
        // the clip's end might not be reached.
        animator->AddClip({kHammerDestroyState,
                           kHammerDestroySeconds,
                           false,
                           {},
                           {{kHammerDestroySeconds, HammerProjectile::kEndAnimEvent}}});
        // The trigger name comes from HammerProjectile, like the idle state and the end event, so
        // it is not spelled a second time here.
        animator->AddTriggerTransition(HammerProjectile::kDestroyTrigger, kHammerDestroyState);
    });
}

// The hammers' hit effect is of the UI kind: it stands on a RectTransform and uses AtkEffectUI,
// where ShowExplosionEffect works with AtkEffect.
void BuildHitEffect(platform::GameObject& root) {
    root.AddComponent<platform::RectTransform>();
    root.AddComponent<AtkEffectUI>();
}

void RegisterMissiles() {
    RegisterSkill<SinglePlaySkillGiganticMissile>("SinglePlaySkillGiganticMissile");
    platform::Templates::Register(
        SinglePlaySkillGiganticMissile::kMissileKey,
        [](platform::GameObject& root) { BuildProjectile<SinglePlayGiganticMissile>(root, 0.6f); });
    platform::Templates::Register(SinglePlayGiganticMissileExplosion::kKey, [](platform::GameObject& root) {
        // Set on the component as it is built, so each new explosion starts with 0.3 whatever
        // default its class has.
        BuildProjectile<SinglePlayGiganticMissileExplosion>(root, 1.2f)->destroyTime = 0.3f;
    });
    RegisterSkill<SinglePlaySkillHeavyMissile>("SinglePlaySkillHeavyMissile");
    platform::Templates::Register(SinglePlaySkillHeavyMissile::kMissileKey, [](platform::GameObject& root) {
        BuildProjectile<SinglePlayHeavyMissile>(root, 0.3f);
    });
    platform::Templates::Register(SinglePlayHeavyMissileExplosion::kKey, [](platform::GameObject& root) {
        BuildProjectile<SinglePlayHeavyMissileExplosion>(root, 1.0f)->destroyTime = 0.3f;
    });
}

// Both kinds of bomb get a trigger of radius 1.2. ArcBomb's Launch looks for such a sphere on its
// object and logs an error without one.
void RegisterBombs() {
    RegisterSkill<SinglePlaySkillBomb>("SinglePlaySkillBomb");
    platform::Templates::Register(SinglePlaySkillBomb::kBombKey, [](platform::GameObject& root) {
        BuildProjectile<SinglePlayBomb>(root, 1.2f);
    });
    RegisterSkill<SinglePlaySkillRobotBomb>("SinglePlaySkillRobotBomb");
    platform::Templates::Register(SinglePlaySkillRobotBomb::kBombKey, [](platform::GameObject& root) {
        BuildProjectile<SinglePlayRobotBomb>(root, 1.2f);
        // The isMove flag picks between the walk and idle states, so switching the animation takes
        // one bool and no clip names.
        root.AddComponent<platform::Animator>()->AddBoolStates("isMove", "RobotBomb_walk", "RobotBomb_idle");
    });
    platform::Templates::Register(kExplosionEffect, AtkEffect::BuildTemplate);
}

// The three hammers differ only in component and key. Their hit effect is shared, so it is
// registered once here and not inside RegisterHammer, which would register the same key three
// times.
void RegisterHammers() {
    RegisterSkill<SinglePlaySkillHammer>("SinglePlaySkillHammer");
    RegisterHammer<SinglePlayHammer>(SinglePlaySkillHammer::kHammerKey);
    RegisterSkill<SinglePlaySkillThrowingStoneHammer>("SinglePlaySkillThrowingStoneHammer");
    RegisterHammer<SinglePlayThrowingStoneHammer>(SinglePlaySkillThrowingStoneHammer::kHammerKey);
    RegisterSkill<SinglePlaySkillThrowingRockHammer>("SinglePlaySkillThrowingRockHammer");
    RegisterHammer<SinglePlayThrowingRockHammer>(SinglePlaySkillThrowingRockHammer::kHammerKey);
    platform::Templates::Register(kHammerHitEffect, BuildHitEffect);
}

// An aura's trigger sphere at scale 1; the aura's scale is the skill's Range.
void RegisterAuras() {
    RegisterSkill<SinglePlaySkillBlazeWave>("SinglePlaySkillBlazeWave");
    // With a radius of 1 the scale is the reach: a Range of 3 gives a sphere of radius 3. Another
    // radius here would multiply every Range.
    platform::Templates::Register(SinglePlaySkillBlazeWave::kAuraKey, [](platform::GameObject& root) {
        BuildProjectile<SinglePlayBlazeWave>(root, 1.0f);
    });
    RegisterSkill<SinglePlaySkillFireWave>("SinglePlaySkillFireWave");
    platform::Templates::Register(SinglePlaySkillFireWave::kAuraKey, [](platform::GameObject& root) {
        BuildProjectile<SinglePlayFireWave>(root, 1.0f);
    });
}

}  // namespace

// The only function here visible outside the file. No group reads what another has registered, so
// their order is free, but a key from this set can be built only after this call.
void RegisterCooldownSkillContent() {
    RegisterMissiles();
    RegisterBombs();
    RegisterHammers();
    RegisterAuras();
}

}  // namespace tqv
