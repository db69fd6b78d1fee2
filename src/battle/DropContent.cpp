/*
 * Supplies the builders that turn a bare root object into a pickup or a gold box, and links the
 * stat manager to the account layer. RegisterDropContent files each builder under its kind's pool
 * name. Pickups share one body recipe, while the gold box has its own.
 */
#include "battle/DropContent.h"

#include <string>

#include "account/ScreenLinks.h"
#include "account/links/IStatManager.h"
#include "battle/BattleLayers.h"
#include "battle/SinglePlayBox.h"
#include "battle/SinglePlayExp.h"
#include "battle/SinglePlayGold.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayMagnet.h"
#include "battle/SinglePlayPotion.h"
#include "battle/StatManager.h"
#include "framework/TagKey.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Templates.h"

namespace tqv {
namespace {

constexpr float kPickupRadius = 0.3f;

// A lying pickup: a trigger sphere and a kinematic body moved by position.
template <typename Kind>
Kind* AddPickupBody(platform::GameObject& root) {
    root.SetLayer(BattleLayer::Pickup);
    auto* sphere = root.AddComponent<platform::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = kPickupRadius;
    root.AddComponent<platform::Rigidbody>();
    // The kind's component is added last, when collider and body are already on the root; the
    // returned pointer lets a builder fill in the kind's own fields.
    return root.AddComponent<Kind>();
}

// Creates a named child under the root, so the look moves along with the pickup.
platform::Handle<platform::GameObject> Look(platform::GameObject& root, const std::string& name) {
    return platform::Handle<platform::GameObject>(platform::GameObject::Create(name, &root.transform()));
}

void BuildExp(platform::GameObject& root) {
    auto* orb = AddPickupBody<SinglePlayExp>(root);
    // The body comes first because the three looks are stored in fields of the component it
    // returns.
    orb->goExpSmall = Look(root, "ExpSmall");
    orb->goExpMedium = Look(root, "ExpMedium");
    orb->goExpLarge = Look(root, "ExpLarge");
}

void BuildGold(platform::GameObject& root) {
    auto* gold = AddPickupBody<SinglePlayGold>(root);
    gold->goSmall = Look(root, "GoldSmall");
    gold->goMedium = Look(root, "GoldMedium");
    gold->goLarge = Look(root, "GoldLarge");
}

// Skills recognise a gold box by its collider's tag "Cube".
void BuildGoldBox(platform::GameObject& root) {
    root.SetTag(TagKey::Cube);
    root.SetLayer(BattleLayer::GoldBox);
    // Unlike the pickups, the gold box gets a box-shaped trigger and no rigid body here.
    auto* box = root.AddComponent<platform::BoxCollider>();
    box->isTrigger = true;
    root.AddComponent<SinglePlayGoldBox>();
}

}  // namespace

void RegisterDropContent() {
    platform::Templates::Register(SinglePlayExp::PoolName, &BuildExp);
    platform::Templates::Register(SinglePlayGold::PoolName, &BuildGold);
    // Box, potion and magnet need nothing beyond the common body, so their lambdas drop the
    // returned component.
    platform::Templates::Register(SinglePlayBox::PoolName,
                                  [](platform::GameObject& root) { AddPickupBody<SinglePlayBox>(root); });
    platform::Templates::Register(SinglePlayPotion::PoolName,
                                  [](platform::GameObject& root) { AddPickupBody<SinglePlayPotion>(root); });
    platform::Templates::Register(SinglePlayMagnet::PoolName,
                                  [](platform::GameObject& root) { AddPickupBody<SinglePlayMagnet>(root); });
    platform::Templates::Register(SinglePlayGoldBox::PoolName, &BuildGoldBox);

    ScreenLinks::Binding<IStatManager> stats;
    // The manager is looked up when the link is called, not during registration. The cast makes
    // the lambda's result the interface pointer.
    stats.get = [] { return static_cast<IStatManager*>(&StatManager::Instance()); };
    // Lets a caller ask for the manager's existence without going through Instance.
    stats.isExist = [] { return StatManager::Exists(); };
    ScreenLinks::Bind<IStatManager>(std::move(stats));
}

}  // namespace tqv
