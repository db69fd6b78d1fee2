#pragma once
// What a damage-and-knockback trigger cube does to a player.

namespace tqv {

struct DamageKnockbackTriggerData {
    float knockbackPower = 0;
    float damage = 0;
};

}  // namespace tqv
