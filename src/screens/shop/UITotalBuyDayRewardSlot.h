#pragma once
// One reward of the daily refresh shop's days-bought track; the popup gives it no data yet.
#include "platform/Component.h"

namespace tqv {

class UITotalBuyDayRewardSlot : public platform::Component {
public:
    void Build() {}
};

}  // namespace tqv
