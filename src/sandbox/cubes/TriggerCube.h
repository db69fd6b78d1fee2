#pragma once
// A cube that acts on players touching it; a bush trigger also hides with its bush group. A parent
// trigger hears the contacts of another object through a forwarder.
#include <string>

#include "sandbox/cubes/BushTriggerData.h"
#include "sandbox/cubes/Cube.h"
#include "sandbox/cubes/DamageKnockbackTriggerData.h"
#include "sandbox/cubes/JumpTriggerData.h"
#include "sandbox/cubes/ParentTriggerData.h"
#include "sandbox/cubes/SpeedTriggerData.h"
#include "sandbox/cubes/SpringTiggerData.h"

namespace tqv {

class TriggerCube : public Cube {
public:
    enum class TriggerType { DamageKnockback = 0, Jump = 1, Speed = 2, Spring = 3, Parent = 4, Bush = 5 };

    TriggerType triggerType = TriggerType::DamageKnockback;
    std::string triggerSound;
    DamageKnockbackTriggerData damageknockbackData;
    JumpTriggerData jumpData;
    SpeedTriggerData speedData;
    SpringTiggerData springData;
    ParentTriggerData parentData;
    ::tqv::BushTriggerData BushTriggerData;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override { CheckTriggerEnter(&other); }
    void OnTriggerExit(platform::Collider& other) override { CheckTriggerExit(&other); }
    // What a trigger does to a player is the game mode's; the own handlers keep it out of the
    // overlap list.
    void CheckTriggerEnter(platform::Collider*) {}
    void CheckTriggerExit(platform::Collider*) {}
    // Plays the bush's hidden look when isHide.
    void HideBushCube(bool isHide);
};

}  // namespace tqv
