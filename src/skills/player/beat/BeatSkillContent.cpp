/*
 * Registers builders for the beat skills, for the shots, strikes and areas they launch, and for
 * the hit effects. Small helpers supply the shared pieces: a kinematic body on the projectile
 * layer, a trigger sphere and rows of inactive child parts. Objects refer to each other by key
 * string only, so the key constants of the skill and projectile classes are used here instead of
 * repeated literals.
 */
#include "skills/player/beat/BeatSkillContent.h"

#include <string>

#include "battle/AtkEffectUI.h"
#include "battle/BattleLayers.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/RectTransform.h"
#include "platform/Skeleton.h"
#include "platform/Templates.h"
#include "skills/player/beat/SinglePlayAquaWave.h"
#include "skills/player/beat/SinglePlayAquaWaveTornado.h"
#include "skills/player/beat/SinglePlayBubbleExplosion.h"
#include "skills/player/beat/SinglePlayChainThrust.h"
#include "skills/player/beat/SinglePlayExcalibur.h"
#include "skills/player/beat/SinglePlayHellFire.h"
#include "skills/player/beat/SinglePlayKnife.h"
#include "skills/player/beat/SinglePlayPulseCannon.h"
#include "skills/player/beat/SinglePlayQuadrupleExecution.h"
#include "skills/player/beat/SinglePlaySkillAquaWave.h"
#include "skills/player/beat/SinglePlaySkillChainThrust.h"
#include "skills/player/beat/SinglePlaySkillExcalibur.h"
#include "skills/player/beat/SinglePlaySkillHellFire.h"
#include "skills/player/beat/SinglePlaySkillKnife.h"
#include "skills/player/beat/SinglePlaySkillPulseCannon.h"
#include "skills/player/beat/SinglePlaySkillQuadrupleExecution.h"
#include "skills/player/beat/SinglePlaySkillStoneHammer.h"
#include "skills/player/beat/SinglePlaySkillStoneSpike.h"
#include "skills/player/beat/SinglePlaySkillWaterBubble.h"
#include "skills/player/beat/SinglePlaySkillWindShot.h"
#include "skills/player/beat/SinglePlayStoneHammer.h"
#include "skills/player/beat/SinglePlayStoneSpike.h"
#include "skills/player/beat/SinglePlayWaterBubble.h"
#include "skills/player/beat/SinglePlayWindShot.h"

namespace tqv {
namespace {

// Each of these names is used twice: a builder writes it into hitEffectKey, and
// RegisterBeatSkillContent registers the effect template under it. A name missing from that
// closing list would leave its shot or strike without a template for its effect.
constexpr const char* kWindShotHit = "FX_WindShotHit";
constexpr const char* kHellFireHit = "FX_HellFireHit";
constexpr const char* kKnifeHit = "FX_KnifeHit";
constexpr const char* kExcaliburHit = "FX_ExcaliburHit";
constexpr const char* kChainThrustHit = "FX_ChainThrustHit";

constexpr int kStoneSpikes = 5;
constexpr int kStrikeEffects = 4;

template <typename T>
void RegisterSkill(const char* templateKey) {
    // Suits skills that need nothing beyond their component; those with a curve to set are
    // registered with their own builder.
    platform::Templates::Register(templateKey, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

// The lob's height over its normalised flight: up to 1.5 units at mid-flight, down on landing.
platform::AnimationCurve LobCurve() {
    // Each key holds time, height and the slopes in and out. The three keys lie on the parabola
    // 6t(1 - t), with heights 0, 1.5, 0 and slopes 6, 0, -6, so a cubic curve through them gives
    // 1.125 at a quarter of the flight.
    return platform::AnimationCurve({{0, 0, 6, 6}, {0.5f, 1.5f, 0, 0}, {1, 0, -6, -6}});
}

// A player projectile's body: on the projectile layer, moved by its code, touching as a trigger.
void AddBody(platform::GameObject& root) {
    root.SetLayer(BattleLayer::PlayerProjectile);
    // Kinematic keeps forces and gravity from moving the object, while its trigger volume still
    // reports contacts.
    root.AddComponent<platform::Rigidbody>()->isKinematic = true;
}

void AddSphere(platform::GameObject& root, float radius) {
    // The body comes with the sphere, so a builder calls either AddSphere or, for another volume
    // shape, AddBody, but not both.
    AddBody(root);
    auto* volume = root.AddComponent<platform::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = radius;
}

// Named children, switched off, in order.
std::vector<platform::GameObject*> AddParts(platform::GameObject& root, const std::string& name, int count,
                                            float spacing) {
    std::vector<platform::GameObject*> parts;
    for (int i = 0; i < count; ++i) {
        // The index ends the name, so the parts of one object have distinct names, counted from 0.
        platform::GameObject* part =
            platform::GameObject::Create(name + std::to_string(i), &root.transform());
        // Whole-number division centres an odd count: 5 parts at spacing 0.4 stand at -0.8, -0.4,
        // 0, 0.4 and 0.8. An even count with a spacing would sit half a step to the left.
        part->transform().SetLocalPosition({spacing * static_cast<float>(i - count / 2), 0, 0});
        // The parts start hidden; the component that receives the list holds the pointers needed
        // to switch them on.
        part->SetActive(false);
        parts.push_back(part);
    }
    return parts;
}

void BuildHitEffect(platform::GameObject& root) {
    root.AddComponent<platform::RectTransform>();
    root.AddComponent<AtkEffectUI>();
}

void RegisterSkills() {
    RegisterSkill<SinglePlaySkillWindShot>("SinglePlaySkillWindShot");
    RegisterSkill<SinglePlaySkillHellFire>("SinglePlaySkillHellFire");
    RegisterSkill<SinglePlaySkillKnife>("SinglePlaySkillKnife");
    RegisterSkill<SinglePlaySkillExcalibur>("SinglePlaySkillExcalibur");
    RegisterSkill<SinglePlaySkillStoneHammer>("SinglePlaySkillStoneHammer");
    RegisterSkill<SinglePlaySkillStoneSpike>("SinglePlaySkillStoneSpike");
    RegisterSkill<SinglePlaySkillChainThrust>("SinglePlaySkillChainThrust");
    RegisterSkill<SinglePlaySkillQuadrupleExecution>("SinglePlaySkillQuadrupleExecution");
    RegisterSkill<SinglePlaySkillPulseCannon>("SinglePlaySkillPulseCannon");
    // This skill and the water bubble need a curve on their component, which RegisterSkill cannot
    // set, so they have builders of their own. Each gets a separate copy of the curve.
    platform::Templates::Register("SinglePlaySkillAquaWave", [](platform::GameObject& root) {
        root.AddComponent<SinglePlaySkillAquaWave>()->animationCurve = LobCurve();
    });
    platform::Templates::Register("SinglePlaySkillWaterBubble", [](platform::GameObject& root) {
        root.AddComponent<SinglePlaySkillWaterBubble>()->animationCurve = LobCurve();
    });
}

void RegisterShots() {
    platform::Templates::Register(SinglePlaySkillWindShot::kShotKey, [](platform::GameObject& root) {
        // The effect key belongs to the template, so each object built from it carries the key
        // without the launcher having to set it.
        root.AddComponent<SinglePlayWindShot>()->hitEffectKey = kWindShotHit;
        AddSphere(root, 0.3f);
    });
    platform::Templates::Register(SinglePlaySkillHellFire::kShotKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayHellFire>()->hitEffectKey = kHellFireHit;
        AddSphere(root, 0.3f);
    });
}

void RegisterStrikes() {
    platform::Templates::Register(SinglePlaySkillKnife::kStrikeKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayKnife>()->hitEffectKey = kKnifeHit;
        // The volume is given before scaling; strikes use wider spheres than the 0.3 of the shots
        // above.
        AddSphere(root, 0.7f);
    });
    platform::Templates::Register(SinglePlaySkillExcalibur::kStrikeKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayExcalibur>()->hitEffectKey = kExcaliburHit;
        AddSphere(root, 1.0f);
    });
    platform::Templates::Register(SinglePlaySkillStoneHammer::kStrikeKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayStoneHammer>();
        AddSphere(root, 0.9f);
    });
    platform::Templates::Register(SinglePlaySkillStoneSpike::kStrikeKey, [](platform::GameObject& root) {
        auto* spike = root.AddComponent<SinglePlayStoneSpike>();
        // The list runs from left to right along the local x axis, so an index into goEffects is
        // also a position in the row.
        spike->goEffects = AddParts(root, "SinglePlayStoneSpike_Spike", kStoneSpikes, 0.4f);
        AddSphere(root, 1.0f);
    });
}

void RegisterReturningStrikes() {
    platform::Templates::Register(SinglePlaySkillChainThrust::kChainKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayChainThrust>()->hitEffectKey = kChainThrustHit;
        AddSphere(root, 0.3f);
    });
    platform::Templates::Register(
        SinglePlaySkillQuadrupleExecution::kCloneKey, [](platform::GameObject& root) {
            auto* clone = root.AddComponent<SinglePlayQuadrupleExecution>();
            // The skeleton is a child of its own, so the figure can be moved or hidden without
            // touching the root, which carries the body and the trigger.
            clone->goSkeleton =
                platform::GameObject::Create("SinglePlayQuadrupleExecution_Skeleton", &root.transform());
            clone->goSkeleton->AddComponent<platform::SkeletonAnimation>();
            // With spacing 0 all four parts stand at the clone's centre; only their index tells
            // them apart.
            clone->goEffects = AddParts(root, "SinglePlayQuadrupleExecution_Strike", kStrikeEffects, 0);
            AddSphere(root, 0.5f);
        });
}

void RegisterAreas() {
    platform::Templates::Register(SinglePlaySkillPulseCannon::kBeamKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayPulseCannon>();
        // AddSphere would bring a sphere along, so the body is added alone and the box follows.
        AddBody(root);
        // Out along the beam's forward axis from beside the character.
        auto* volume = root.AddComponent<platform::BoxCollider>();
        volume->isTrigger = true;
        // Centre 3 and length 6 make the box run from z = 0 to z = 6, so it starts at the beam's
        // origin. Change both together, or the box will reach behind the origin or leave a gap
        // before it.
        volume->center = {0, 0, 3};
        volume->size = {0.8f, 1, 6};
    });
    // The wave touches nothing on its way: no body.
    platform::Templates::Register(SinglePlaySkillAquaWave::kWaveKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayAquaWave>();
    });
    // The key comes from the wave class and not from the skill, unlike the wave's own key.
    platform::Templates::Register(SinglePlayAquaWave::kTornadoKey, [](platform::GameObject& root) {
        auto* tornado = root.AddComponent<SinglePlayAquaWaveTornado>();
        // The life of 2.5 spans five tick intervals of 0.5; a change to either value alters that
        // ratio.
        tornado->destroyTime = 2.5f;
        tornado->ticTime = 0.5f;
        AddSphere(root, 1.2f);
    });
    platform::Templates::Register(SinglePlaySkillWaterBubble::kBubbleKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayWaterBubble>();
        AddSphere(root, 0.3f);
    });
    // The burst is a template apart from the bubble, under a key that the bubble class holds. Its
    // sphere of 1.2 is four times as wide as the bubble's 0.3.
    platform::Templates::Register(SinglePlayWaterBubble::kBurstKey, [](platform::GameObject& root) {
        root.AddComponent<SinglePlayBubbleExplosion>()->destroyTime = 0.3f;
        AddSphere(root, 1.2f);
    });
}

}  // namespace

// The order of these calls does not matter here, since each one only registers builders under keys
// and none of them builds an object.
void RegisterBeatSkillContent() {
    RegisterSkills();
    RegisterShots();
    RegisterStrikes();
    RegisterReturningStrikes();
    RegisterAreas();
    // The effects share one builder and differ only in their key.
    for (const char* effect : {kWindShotHit, kHellFireHit, kKnifeHit, kExcaliburHit, kChainThrustHit})
        platform::Templates::Register(effect, BuildHitEffect);
}

}  // namespace tqv
