#pragma once
// A pickup of the field other than an orb: lies until the unit's pickup sphere touches it, flies to
// the unit and takes effect on contact. The kinds give the effect and their pool.
#include "battle/PickupMotion.h"
#include "platform/Component.h"
#include "platform/Physics.h"

namespace tqv {

class IItemIndicator;
class PlayManager;

class Item : public platform::Component, public platform::TriggerListener, public PickupMotion {
public:
    // Keeps the indicator (returned to its pool with the pickup), then places the pickup.
    virtual void Init(IItemIndicator* itemIndicator, const platform::Vector3& pos);
    virtual void Init(const platform::Vector3& pos);
    // The effect on the unit.
    virtual void ActiveItem() = 0;
    // Back to the pool the pickup was taken from.
    virtual void ReturnObject() = 0;

    // Takes effect on the target now, unless the target is none or dead.
    void GetItem();
    // Returns the indicator, then the pickup.
    void RemoveItem();

    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    IItemIndicator* itemIndicator = nullptr;
    PlayManager* playManager = nullptr;

private:
    bool TakeEffectOn(SinglePlayer* unit);
    // The indicator's component, read as none once the indicator is destroyed.
    platform::Handle<platform::Component> indicatorComponent_;

private:
    // The unit whose body the pickup overlaps: a pickup that starts its flight inside the body
    // takes effect once the flight begins, since no new contact will come.
    platform::Handle<SinglePlayer> touching_;
};

}  // namespace tqv
