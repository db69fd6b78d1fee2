#include "battle/UnitContent.h"

#include "battle/BattleLayers.h"
#include "battle/ColliderChecker.h"
#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/Skeleton.h"
#include "platform/Slider.h"
#include "platform/Templates.h"

namespace tqv {
namespace {

// The bodies named by the mob table's TemplateKey column ("SpriteMob" is the re-skinned one).
constexpr const char* kMobBodies[] = {
    "Mob_Slime",        "Mob_Mushroom", "Mob_BoneSoldier", "Mob_Imp",  "Mob_Golem",  "Mob_OrcCaptain",
    "Mob_WitchDoctor",  "Mob_Sentinel", "Mob_KingSlime",   "Mob_Lich", "Mob_Dragon", "Mob_SpiderQueen",
    "Mob_BoneColossus", "Mob_Scorpion", "Mob_DarkKnight",  "SpriteMob"};

// World units per unit of the stats' pickup radius.
constexpr float kPickupScale = 10;

platform::GameObject& Child(platform::GameObject& root, const char* name) {
    return *platform::GameObject::Create(name, &root.transform());
}

void BuildSinglePlayer(platform::GameObject& root) {
    root.SetTag("Player");
    root.SetLayer(BattleLayer::Player);
    root.AddComponent<platform::CapsuleCollider>()->radius = 0.4f;
    root.AddComponent<platform::Rigidbody>()->isKinematic = false;
    auto* unit = root.AddComponent<SinglePlayer>();

    platform::GameObject& pickup = Child(root, "ExpRange");
    pickup.SetTag("PlayerExp");
    pickup.SetLayer(BattleLayer::PlayerPickup);
    // The pickup radius of the stats is in the unit's own scale.
    pickup.transform().SetLocalScale({kPickupScale, kPickupScale, kPickupScale});
    auto* sphere = pickup.AddComponent<platform::SphereCollider>();
    sphere->isTrigger = true;
    unit->expRangeCol = sphere;
}

void BuildSinglePlayMob(platform::GameObject& root) {
    root.SetTag("SandboxDummy");
    root.SetLayer(BattleLayer::Mob);
    root.AddComponent<platform::SphereCollider>()->radius = 0.5f;
    root.AddComponent<platform::Rigidbody>()->isKinematic = false;
    root.AddComponent<platform::NavMeshAgent>();
    // The body's colliders and the attack range are in world units: the root scales only by the
    // record's MobScale.
    root.AddComponent<Mob>()->mobScale = {1, 1, 1};

    platform::GameObject& range = Child(root, "AtkRange");
    range.SetLayer(BattleLayer::MobTrigger);
    range.AddComponent<platform::SphereCollider>()->isTrigger = true;
    range.AddComponent<ColliderChecker>();

    platform::GameObject& body = Child(root, "Body");
    body.SetLayer(BattleLayer::MobTrigger);
    auto* contact = body.AddComponent<platform::SphereCollider>();
    contact->isTrigger = true;
    contact->radius = 0.3f;
    body.AddComponent<ColliderChecker>();

    Child(root, "HpGauge").AddComponent<platform::Slider>()->SetValueWithoutNotify(1);
}

// A skeleton body; the unit that takes it binds its skeleton data.
void BuildBody(platform::GameObject& root) {
    root.AddComponent<platform::SkeletonAnimation>();
    root.AddComponent<platform::Animator>();
}

}  // namespace

void RegisterUnitContent() {
    platform::Templates::Register("SinglePlayer", BuildSinglePlayer);
    platform::Templates::Register("SinglePlayMob", BuildSinglePlayMob);
    platform::Templates::Register(SinglePlayer::kBodyTemplate, BuildBody);
    for (const char* body : kMobBodies)
        platform::Templates::Register(body, BuildBody);
}

}  // namespace tqv
