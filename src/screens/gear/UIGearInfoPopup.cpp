/*
 * Draws a gear from its table rows at level 1 and can offer it for sale. Build must come before
 * SetBuy, since it hides the button and drops the callback.
 */
#include "screens/gear/UIGearInfoPopup.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace tqv {

void UIGearInfoPopup::Build(const GearGradeData& gradeData, const GearTypeData& typeData) {
    ShowGear(gradeData, typeData, 1);
    if (btnBuy)
        btnBuy->SetActive(false);
    buyCallback = nullptr;
}

void UIGearInfoPopup::SetBuy(const std::string& imageKey, std::int64_t price,
                             std::function<void()> callback) {
    if (btnBuy)
        btnBuy->SetActive(true);
    if (imagePrice)
        imagePrice->spriteName = imageKey;
    if (textPrice) {
        std::string priceText = "x";
        priceText += std::to_string(price);
        textPrice->text = std::move(priceText);
    }
    buyCallback = std::move(callback);
}

void UIGearInfoPopup::OnClickBuy() {
    // Closing first means a callback that opens this popup again does not have it closed
    // afterwards.
    Close();
    if (buyCallback) {
        // The callback may build this popup again.
        const std::function<void()> callback = buyCallback;
        // Build clears buyCallback; the local copy keeps the running function alive.
        callback();
    }
}

}  // namespace tqv
