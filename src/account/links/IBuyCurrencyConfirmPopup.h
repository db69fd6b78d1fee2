#pragma once
// The purchase confirmation of a daily-shop currency product or a patrol-gold product: its buy
// button closes it and runs the kept purchase. Callers build it, then open it.
#include <functional>

#include "data/DailyShopData.h"
#include "data/GameShopData.h"

namespace tqv {

class IBuyCurrencyConfirmPopup {
public:
    virtual ~IBuyCurrencyConfirmPopup() = default;
    virtual void Build(const DailyShopData& dailyShopData, std::function<void()> buyCallback) = 0;
    virtual void Build(const GameShopData& gameShopData, std::function<void()> buyCallback) = 0;
};

}  // namespace tqv
