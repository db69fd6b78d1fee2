#pragma once
// The skill box: taking it opens the skill draw.
#include "battle/Item.h"

namespace tqv {

class SinglePlayBox : public Item {
public:
    static constexpr const char* PoolName = "SinglePlayBox";
    void ActiveItem() override;
    void ReturnObject() override;
};

}  // namespace tqv
