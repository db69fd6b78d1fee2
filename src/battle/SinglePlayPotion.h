#pragma once
// The potion: heals the unit by a share of its maximum health.
#include "battle/Item.h"

namespace tqv {

class SinglePlayPotion : public Item {
public:
    static constexpr const char* PoolName = "SinglePlayPotion";
    // Share of the maximum health healed.
    static constexpr float HealShare = 0.4f;
    void ActiveItem() override;
    void ReturnObject() override;
};

}  // namespace tqv
