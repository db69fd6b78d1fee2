#include "battle/Item.h"

#include "battle/SinglePlayer.h"
#include "battle/links/IItemIndicator.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tqv {

void Item::Init(IItemIndicator* indicator, const platform::Vector3& pos) {
    itemIndicator = indicator;
    auto* component = dynamic_cast<platform::Component*>(indicator);
    indicatorComponent_ = platform::Handle<platform::Component>(component);
    Init(pos);
}

void Item::Init(const platform::Vector3& pos) {
    Place(*this, pos);
}

void Item::FixedUpdate() {
    StepMotion(platform::Time::FixedDeltaTime());
}

void Item::OnTriggerEnter(platform::Collider& other) {
    if (SinglePlayer* unit = PickupSphereOwner(other))
        SetTarget(unit);
    if (!isMove || !isBack)
        return;
    if (SinglePlayer* unit = other.gameObject().GetComponent<SinglePlayer>())
        TakeEffectOn(unit);
}

void Item::GetItem() {
    TakeEffectOn(Target());
}

// A dead unit does not take the pickup; it keeps its target for a contact after a revival.
bool Item::TakeEffectOn(SinglePlayer* unit) {
    if (!unit || unit->isDie)
        return false;
    singlePlayer = platform::Handle<SinglePlayer>(unit);
    ActiveItem();
    RemoveItem();
    return true;
}

void Item::RemoveItem() {
    if (platform::Component* indicator = indicatorComponent_.Get())
        ObjectPoolManager::Instance().Return("UIItemIndicator", &indicator->gameObject());
    itemIndicator = nullptr;
    indicatorComponent_ = nullptr;
    isMove = false;
    ReturnObject();
}

}  // namespace tqv
