#pragma once
// The magnet: every orb on the ground flies to the unit.
#include "battle/Item.h"

namespace tqv {

class SinglePlayMagnet : public Item {
public:
    static constexpr const char* PoolName = "SinglePlayMagnet";
    void ActiveItem() override;
    void ReturnObject() override;
};

}  // namespace tqv
