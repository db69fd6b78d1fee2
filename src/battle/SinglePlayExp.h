#pragma once
// An experience orb: lies until the unit's pickup sphere touches it, flies to the unit and is
// collected once on contact, or at once when it flies faster than maxSpeed within one unit of it.
#include "battle/PickupMotion.h"
#include "platform/Component.h"
#include "platform/Physics.h"

namespace platform {
class GameObject;
}

namespace tqv {

class PlayManager;

class SinglePlayExp : public platform::Component, public platform::TriggerListener, public PickupMotion {
public:
    enum class ExpType { Small = 0, Medium = 1, Large = 2 };
    static constexpr const char* PoolName = "SinglePlayExp";

    // Placed lying at pos, showing the look of its type.
    void Init(int expNum, const platform::Vector3& pos, ExpType expType);
    // Gives the experience to the target once; nothing when collected or the target is none or dead.
    void Get();

    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;

    int expNum = 0;
    bool isGain = false;
    ExpType expType = ExpType::Small;
    platform::Handle<platform::GameObject> goExpSmall;
    platform::Handle<platform::GameObject> goExpMedium;
    platform::Handle<platform::GameObject> goExpLarge;
    PlayManager* playManager = nullptr;
};

}  // namespace tqv
