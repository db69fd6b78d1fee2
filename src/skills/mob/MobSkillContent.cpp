/*
 * Describes in code how each mob skill, hazard and hit effect is put together and registers those
 * descriptions by key. Small helpers add the parts that hazards share, such as body, trigger,
 * marks and effect child; a builder per hazard combines them and fills the pointers the hazard
 * component works through. The skill bases later ask the pool for the same keys, so a key must
 * agree between registration, hazard class and skill.
 */
#include "skills/mob/MobSkillContent.h"

#include <string>

#include "battle/AtkEffectUI.h"
#include "battle/BattleLayers.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillDashAttack.h"
#include "skills/mob/SinglePlayMobSkillEarthquake.h"
#include "skills/mob/SinglePlayMobSkillFireball.h"
#include "skills/mob/SinglePlayMobSkillLineMissile.h"
#include "skills/mob/SinglePlayMobSkillMaze.h"
#include "skills/mob/SinglePlayMobSkillMeteor.h"
#include "skills/mob/SinglePlayMobSkillMine.h"
#include "skills/mob/SinglePlayMobSkillPoison.h"
#include "skills/mob/SinglePlayMobSkillSlowBall.h"
#include "skills/mob/SinglePlayMobSkillSpawnCreature.h"
#include "skills/mob/SinglePlayMobSkillThunder.h"
#include "skills/mob/SinglePlayMobSkillThunderLine.h"
#include "skills/mob/SinglePlayMobSkillThunderQuarter.h"

namespace tqv {
namespace {

using platform::GameObject;
using platform::Vector3;

// These keys are used twice: builders store them in a hazard's hitEffectKey, and the registration
// loop at the end gives each its template. A key missing from that loop would name an effect with
// no template here.
constexpr const char* kFireballHit = "FX_MobFireballHit";
constexpr const char* kLineMissileHit = "FX_MobLineMissileHit";
constexpr const char* kSlowBallEnd = "FX_MobSlowBallEnd";
constexpr const char* kMazeHit = "FX_MobMazeHit";

// The strikes' boxes cover the map bounds (28 units) at their skill's default scale.
constexpr float kMapWideBox = 28 / 62.5f;
// Comes to 12 units across once the root is scaled by 31.5, about 0.381 before scaling.
constexpr float kQuarterBox = 12 / 31.5f;
// The safe square's marker: 0.4 units in the world, a 4 by 4 square.
constexpr float kSafeMarker = 0.4f / 62.5f;

// The child hangs under the root, so it moves and scales with it; that is why sizes here are given
// before the root's scale.
GameObject* Child(GameObject& root, const std::string& name) {
    return GameObject::Create(root.Name() + "_" + name, &root.transform());
}

// A hazard's root: layer, kinematic body and trigger sphere of radius (none for 0).
template <typename T>
T* Hazard(GameObject& root, int layer, float radius) {
    root.SetLayer(layer);
    // Kinematic, so the hazard's own code moves it and physics forces do not.
    root.AddComponent<platform::Rigidbody>()->isKinematic = true;
    // A radius of 0 is for hazards whose touching shape is another one, such as a box or a sphere
    // on the effect child.
    if (radius > 0) {
        auto* sphere = root.AddComponent<platform::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = radius;
    }
    // The component is returned so that the builder can fill in its fields.
    return root.AddComponent<T>();
}

// Sets the layer on the object that holds the box, which may be a child and not the root that
// Hazard put on a layer.
void TriggerBox(GameObject& object, Vector3 size) {
    object.SetLayer(BattleLayer::MobTrigger);
    auto* box = object.AddComponent<platform::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
}

// The hurting part of a telegraphed hazard: its effect, shown once the warning is over.
GameObject* Effect(GameObject& root) {
    return Child(root, "Effect");
}

// The marks of a telegraphed hazard: its full outline, the warning mark and the filling bar.
template <typename T>
void Indicators(GameObject& root, T& hazard, Vector3 rangeScale) {
    // The hazard finds its marks only through these pointers, so each child is stored as it is
    // made.
    hazard.goIndicatorRange = Child(root, "IndicatorRange");
    hazard.goIndicatorRange->transform().SetLocalScale(rangeScale);
    hazard.goIndicator = Child(root, "Indicator");
    // Resolved at compile time: a hazard type that has no such field simply gets no filling bar.
    if constexpr (requires { hazard.goIndicatorFx; })
        hazard.goIndicatorFx = Child(root, "IndicatorFx");
}

// The four hit effects share this build and differ only in their keys.
void BuildHitEffect(GameObject& root) {
    root.AddComponent<platform::RectTransform>();
    root.AddComponent<AtkEffectUI>();
}

template <typename T>
void RegisterSkill(const char* key) {
    // The builder captures nothing; T alone decides which component the template carries.
    platform::Templates::Register(key, [](GameObject& root) { root.AddComponent<T>(); });
}

void BuildFireball(GameObject& root) {
    // Default meets the player's projectiles, so a blocking one can stop it.
    Hazard<SinglePlayMobFireball>(root, BattleLayer::Default, 0.25f)->hitEffectKey = kFireballHit;
}

// On the Default layer like the fireball, because line missiles follow the same block rule.
void BuildLineMissile(GameObject& root) {
    Hazard<SinglePlayMobLineMissile>(root, BattleLayer::Default, 0.3f)->hitEffectKey = kLineMissileHit;
}

// Unlike the two missiles above it lies on the trigger layer; its effect key names the effect of
// its end.
void BuildSlowBall(GameObject& root) {
    Hazard<SinglePlayMobSlowBall>(root, BattleLayer::MobTrigger, 0.5f)->hitEffectKey = kSlowBallEnd;
}

void BuildMine(GameObject& root) {
    Hazard<SinglePlayMobMine>(root, BattleLayer::MobTrigger, 0.4f);
}

// A bare trigger sphere with neither a body nor a hazard component, so nothing on this object
// steps it.
void BuildMineMissile(GameObject& root) {
    root.SetLayer(BattleLayer::MobTrigger);
    auto* sphere = root.AddComponent<platform::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.2f;
}

void BuildPoison(GameObject& root) {
    auto* poison = Hazard<SinglePlayMobPoison>(root, BattleLayer::MobTrigger, 1);
    // The outline is 2 wide, the diameter of the trigger sphere of radius 1; change both together
    // or the warning no longer matches the area that hurts.
    Indicators(root, *poison, {2, 2, 1});
    poison->goEffect = Effect(root);
}

void BuildEarthquake(GameObject& root) {
    // The root gets no sphere. The trigger sits on the effect child below, which the earthquake
    // hides in Init and shows after its warning.
    auto* quake = Hazard<SinglePlayMobEarthquake>(root, BattleLayer::MobTrigger, 0);
    Indicators(root, *quake, {1, 1, 10});
    quake->goEffect = Effect(root);
    // The child needs the layer set for itself, as Hazard set only the root's.
    quake->goEffect->SetLayer(BattleLayer::MobTrigger);
    auto* sphere = quake->goEffect->AddComponent<platform::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.75f;
    // Stored so that the earthquake can start the particles when the warning ends and stop them in
    // its end routine.
    quake->psEffect = quake->goEffect->AddComponent<platform::ParticleSystem>();
}

void BuildMeteor(GameObject& root) {
    auto* meteor = Hazard<SinglePlayMobMeteor>(root, BattleLayer::MobTrigger, 1.5f);
    // Again twice the trigger's radius: 1.5 gives an outline 3 wide.
    Indicators(root, *meteor, {3, 3, 1});
    auto* animator = root.AddComponent<platform::Animator>();
    animator->AddClip({SinglePlayMobMeteor::kIdleState, 1, true, "", {}});
    // Both events lie inside the clip's 0.6, the impact at 0.4 ahead of the end at 0.55. Moving
    // one past the clip's length or swapping them would break that order.
    animator->AddClip({SinglePlayMobMeteor::kFallState,
                       0.6f,
                       false,
                       "",
                       {{0.4f, SinglePlayMobMeteor::kImpactEvent}, {0.55f, SinglePlayMobMeteor::kEndEvent}}});
    meteor->animMeteor = animator;
}

// Shared by the three thunder kinds. The box goes on the effect child, the part shown after the
// warning, and not on the root, hence the radius of 0.
template <typename T>
T* BuildStrike(GameObject& root, float box) {
    auto* strike = Hazard<T>(root, BattleLayer::MobTrigger, 0);
    Indicators(root, *strike, {1, 1, 1});
    strike->goEffect = Effect(root);
    TriggerBox(*strike->goEffect, {box, 1, box});
    return strike;
}

void BuildThunder(GameObject& root) {
    auto* thunder = BuildStrike<SinglePlayMobThunder>(root, kMapWideBox);
    thunder->goSafeZoneEffect = Child(root, "SafeZone");
    thunder->goSafeZoneEffect->transform().SetLocalScale({kSafeMarker, kSafeMarker, 1});
}

// The box sits on the root itself and measures 1 each way, so the block's scale is also its size
// in the world.
void BuildMaze(GameObject& root) {
    auto* block = Hazard<SinglePlayMobMaze>(root, BattleLayer::MobTrigger, 0);
    TriggerBox(root, {1, 1, 1});
    block->hitEffectKey = kMazeHit;
}

// Only marks: no body, layer or collider is added, so the warning itself touches nobody.
void BuildDashAttack(GameObject& root) {
    auto* warning = root.AddComponent<SinglePlayMobDashAttack>();
    Indicators(root, *warning, {1, 1, 10});
}

void BuildSpawnCreature(GameObject& root, int creatureId, int count) {
    auto* skill = root.AddComponent<SinglePlayMobSkillSpawnCreature>();
    skill->creatureId = creatureId;
    skill->creatureCount = count;
}

}  // namespace

// Has to run before a mob first uses one of these skills: without a template for its key a hazard
// cannot be taken from the pool, and the skill base only logs an error.
void RegisterMobSkillContent() {
    // The flag is needed for blocking: while it is off, MobMissileContact::IsBlocked answers false
    // before it looks at the collider. The line missile's skill sets it too.
    platform::Templates::Register("SinglePlayMobSkillFireball", [](GameObject& root) {
        root.AddComponent<SinglePlayMobSkillFireball>()->isBlockAble = true;
    });
    platform::Templates::Register("SinglePlayMobSkillLineMissile", [](GameObject& root) {
        root.AddComponent<SinglePlayMobSkillLineMissile>()->isBlockAble = true;
    });
    RegisterSkill<SinglePlayMobSkillSlowBall>("SinglePlayMobSkillSlowBall");
    RegisterSkill<SinglePlayMobSkillMine>("SinglePlayMobSkillMine");
    RegisterSkill<SinglePlayMobSkillPoison>("SinglePlayMobSkillPoison");
    RegisterSkill<SinglePlayMobSkillEarthquake>("SinglePlayMobSkillEarthquake");
    RegisterSkill<SinglePlayMobSkillMeteor>("SinglePlayMobSkillMeteor");
    RegisterSkill<SinglePlayMobSkillThunder>("SinglePlayMobSkillThunder");
    RegisterSkill<SinglePlayMobSkillThunderLine>("SinglePlayMobSkillThunderLine");
    RegisterSkill<SinglePlayMobSkillThunderQuarter>("SinglePlayMobSkillThunderQuarter");
    RegisterSkill<SinglePlayMobSkillMaze>("SinglePlayMobSkillMaze");
    RegisterSkill<SinglePlayMobSkillDashAttack>("SinglePlayMobSkillDashAttack");
    // One class under two keys: this one makes 3 of creature 9, the next 5 of creature 8.
    platform::Templates::Register("SinglePlayMobSkillSpawnCreature",
                                  [](GameObject& root) { BuildSpawnCreature(root, 9, 3); });
    platform::Templates::Register("SinglePlayMobSkillSpawnCreature_Spiderling",
                                  [](GameObject& root) { BuildSpawnCreature(root, 8, 5); });

    // Hazards are registered under the constants of their own classes, the same ones
    // SelfSteppingMobSkill takes and returns them by.
    platform::Templates::Register(SinglePlayMobFireball::kPoolKey, BuildFireball);
    platform::Templates::Register(SinglePlayMobLineMissile::kPoolKey, BuildLineMissile);
    platform::Templates::Register(SinglePlayMobSlowBall::kPoolKey, BuildSlowBall);
    platform::Templates::Register(SinglePlayMobMine::kPoolKey, BuildMine);
    platform::Templates::Register(SinglePlayMobMine::kMissileKey, BuildMineMissile);
    platform::Templates::Register(SinglePlayMobPoison::kPoolKey, BuildPoison);
    platform::Templates::Register(SinglePlayMobEarthquake::kPoolKey, BuildEarthquake);
    platform::Templates::Register(SinglePlayMobMeteor::kPoolKey, BuildMeteor);
    platform::Templates::Register(SinglePlayMobThunder::kPoolKey, BuildThunder);
    // Wrapped in a lambda because BuildStrike also needs the box size, which a builder is not
    // given.
    platform::Templates::Register(SinglePlayMobThunderLine::kPoolKey, [](GameObject& root) {
        BuildStrike<SinglePlayMobThunderLine>(root, kMapWideBox);
    });
    platform::Templates::Register(SinglePlayMobThunderQuarter::kPoolKey, [](GameObject& root) {
        BuildStrike<SinglePlayMobThunderQuarter>(root, kQuarterBox);
    });
    platform::Templates::Register(SinglePlayMobMaze::kPoolKey, BuildMaze);
    platform::Templates::Register(SinglePlayMobDashAttack::kPoolKey, BuildDashAttack);

    for (const char* effect : {kFireballHit, kLineMissileHit, kSlowBallEnd, kMazeHit})
        platform::Templates::Register(effect, BuildHitEffect);
}

}  // namespace tqv
