#include "battle/UnitContent.h"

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

platform::GameObject& Child(platform::GameObject& root, const char* name) {
    return *platform::GameObject::Create(name, &root.transform());
}

void BuildSinglePlayer(platform::GameObject& root) {
    root.SetTag("Player");
    root.AddComponent<platform::CapsuleCollider>()->radius = 0.4f;
    root.AddComponent<platform::Rigidbody>()->isKinematic = false;
    auto* unit = root.AddComponent<SinglePlayer>();

    platform::GameObject& skeleton = Child(root, "Skeleton");
    skeleton.AddComponent<platform::SkeletonAnimation>();
    skeleton.AddComponent<platform::Animator>();
    unit->skeletonObject = &skeleton;

    platform::GameObject& pickup = Child(root, "ExpRange");
    pickup.SetTag("PlayerExp");
    auto* sphere = pickup.AddComponent<platform::SphereCollider>();
    sphere->isTrigger = true;
    unit->expRangeCol = sphere;
}

void BuildSinglePlayMob(platform::GameObject& root) {
    root.SetTag("SandboxDummy");
    root.AddComponent<platform::SphereCollider>()->radius = 0.5f;
    root.AddComponent<platform::Rigidbody>()->isKinematic = false;
    root.AddComponent<platform::NavMeshAgent>();
    root.AddComponent<Mob>();

    platform::GameObject& range = Child(root, "AtkRange");
    range.AddComponent<platform::SphereCollider>()->isTrigger = true;
    range.AddComponent<ColliderChecker>();

    platform::GameObject& body = Child(root, "Body");
    auto* contact = body.AddComponent<platform::SphereCollider>();
    contact->isTrigger = true;
    contact->radius = 0.3f;
    body.AddComponent<ColliderChecker>();

    platform::GameObject& skeleton = Child(root, "Skeleton");
    skeleton.AddComponent<platform::SkeletonAnimation>();
    skeleton.AddComponent<platform::Animator>();

    Child(root, "HpGauge").AddComponent<platform::Slider>()->SetValueWithoutNotify(1);
}

}  // namespace

void RegisterUnitContent() {
    platform::Templates::Register("SinglePlayer", BuildSinglePlayer);
    platform::Templates::Register("SinglePlayMob", BuildSinglePlayMob);
}

}  // namespace tqv
