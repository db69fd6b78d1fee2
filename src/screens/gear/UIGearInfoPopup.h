#pragma once
// A gear from the tables, at level 1, optionally with a buy button (the daily shop's gear products).
#include <cstdint>
#include <functional>
#include <string>

#include "account/links/IGearInfoPopup.h"
#include "screens/gear/UIGearPopupBase.h"

namespace tqv {

class UIGearInfoPopup : public UIGearPopupBase, public IGearInfoPopup {
public:
    // Set in the template.
    platform::GameObject* btnBuy = nullptr;
    platform::Image* imagePrice = nullptr;
    platform::Text* textPrice = nullptr;

    void Build(const GearGradeData& gradeData, const GearTypeData& typeData) override;
    void SetBuy(const std::string& imageKey, std::int64_t price, std::function<void()> buyCallback) override;
    // Closes the popup, then runs the buy callback when one is kept.
    void OnClickBuy();

private:
    std::function<void()> buyCallback;
};

}  // namespace tqv
