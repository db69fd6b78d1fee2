/*
 * Handles a pickup's contact with units until it goes back to its pool. Trigger events set the
 * flight target and remember the touched unit, and the physics step moves the pickup and tries
 * that unit again. Contact, retry and GetItem all meet in TakeEffectOn.
 */
#include "battle/Item.h"

#include "battle/SinglePlayer.h"
#include "battle/links/IItemIndicator.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tqv {

void Item::Init(IItemIndicator* indicator, const platform::Vector3& pos) {
    itemIndicator = indicator;
    // The handle needs a component, so the interface is cast across. A null indicator gives an
    // empty handle, and RemoveItem then returns none.
    auto* component = dynamic_cast<platform::Component*>(indicator);
    indicatorComponent_ = platform::Handle<platform::Component>(component);
    Init(pos);
}

void Item::Init(const platform::Vector3& pos) {
    Place(*this, pos);
}

void Item::FixedUpdate() {
    StepMotion(platform::Time::FixedDeltaTime());
    SinglePlayer* touching = touching_.Get();
    if (isMove && isBack && touching && touching == Target())
        TakeEffectOn(touching);
}

void Item::OnTriggerEnter(platform::Collider& other) {
    // A pickup sphere sets the target to fly to; a unit's own collider counts as contact below.
    if (SinglePlayer* unit = PickupSphereOwner(other))
        SetTarget(unit);
    SinglePlayer* unit = other.gameObject().GetComponent<SinglePlayer>();
    if (!unit)
        return;
    touching_ = platform::Handle<SinglePlayer>(unit);
    if (isMove && isBack)
        TakeEffectOn(unit);
}

void Item::OnTriggerExit(platform::Collider& other) {
    if (other.gameObject().GetComponent<SinglePlayer>() == touching_.Get())
        touching_ = nullptr;
}

void Item::GetItem() {
    TakeEffectOn(Target());
}

// A dead unit does not take the pickup; it keeps its target for a contact after a revival.
bool Item::TakeEffectOn(SinglePlayer* unit) {
    if (!unit || unit->isDie)
        return false;
    singlePlayer = platform::Handle<SinglePlayer>(unit);
    // The effect runs while singlePlayer and the flight state are still set; RemoveItem then
    // clears the state and gives the pickup away.
    ActiveItem();
    RemoveItem();
    return true;
}

void Item::RemoveItem() {
    touching_ = nullptr;
    if (platform::Component* indicator = indicatorComponent_.Get())
        ObjectPoolManager::Instance().Return("UIItemIndicator", &indicator->gameObject());
    itemIndicator = nullptr;
    indicatorComponent_ = nullptr;
    isMove = false;
    ReturnObject();
}

}  // namespace tqv
