#pragma once
// The popup showing a gear from the tables at level 1, optionally with a buy button.
#include <cstdint>
#include <functional>
#include <string>

#include "data/GearGradeData.h"
#include "data/GearTypeData.h"

namespace tqv {

class IGearInfoPopup {
public:
    virtual ~IGearInfoPopup() = default;
    // Shows the gear and hides the buy button. Callers build, optionally set the buy, then open.
    virtual void Build(const GearGradeData& gradeData, const GearTypeData& typeData) = 0;
    // Shows the buy button with the price; a press closes the popup, then runs buyCallback.
    virtual void SetBuy(const std::string& imageKey, std::int64_t price,
                        std::function<void()> buyCallback) = 0;
};

}  // namespace tqv
