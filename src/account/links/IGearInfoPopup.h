#pragma once
// A gear from table data only, at level 1, optionally with a buy button. Callers build, optionally
// set the buy, then open.
#include <cstdint>
#include <functional>
#include <string>

#include "data/GearGradeData.h"
#include "data/GearTypeData.h"

namespace tqv {

class IGearInfoPopup {
public:
    virtual ~IGearInfoPopup() = default;
    virtual void Build(const GearGradeData& gearGradeData, const GearTypeData& gearTypeData) = 0;
    // Shows the buy button with the price icon and "x{0}" of the price, and keeps the callback.
    virtual void SetBuy(const std::string& imageKey, std::int64_t price,
                        std::function<void()> buyCallback) = 0;
};

}  // namespace tqv
