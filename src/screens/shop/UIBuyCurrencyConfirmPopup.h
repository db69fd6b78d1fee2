#pragma once
// Asks the player to confirm buying a daily-shop product or a patrol-gold product. The buy button
// closes the popup, then runs the kept purchase; closing otherwise buys nothing.
//
// A daily product is shown by its own kind (a currency, account exp or a valuable drop), so a
// product that is not a currency never shows the currency that shares its data id.
#include <functional>

#include "account/links/IBuyCurrencyConfirmPopup.h"
#include "framework/UIBase.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayCurrencySlot;

class UIBuyCurrencyConfirmPopup : public UIBase, public IBuyCurrencyConfirmPopup {
public:
    // Set in the template.
    platform::Text* textName = nullptr;
    SinglePlayCurrencySlot* singlePlayCurrencySlot = nullptr;
    platform::Text* textDesc = nullptr;
    platform::Image* imagePrice = nullptr;
    platform::Text* textPrice = nullptr;

    void Build(const DailyShopData& dailyShopData, std::function<void()> buyCallback) override;
    void Build(const GameShopData& gameShopData, std::function<void()> buyCallback) override;
    void OnClickBuy();

    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    void SetTexts(const std::string& name, const std::string& desc);

    std::function<void()> buyCallback_;
};

}  // namespace tqv
