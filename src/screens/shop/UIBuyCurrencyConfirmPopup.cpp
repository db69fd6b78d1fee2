/*
 * Fills the purchase dialog from a daily product or a patrol-gold product and keeps the purchase
 * as a callback until the buy button is clicked. Each Build replaces the kept callback and then
 * writes the name, description, slot and price, so callers build first and open afterwards. The
 * dialog neither checks the balance nor sends a request; both are left to the callback.
 */
#include "screens/shop/UIBuyCurrencyConfirmPopup.h"

#include <string>
#include <utility>

#include "account/MyPlayer.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/shop/ShopValues.h"
#include "screens/slots/SinglePlayCurrencySlot.h"

namespace tqv {
namespace {

// A currency without a row gives an empty icon name, which still overwrites the sprite of the
// product shown before.
void SetPrice(platform::Image* image, platform::Text* label, CurrencyType currency,
              const std::string& price) {
    if (image)
        image->spriteName = shop::CurrencyIcon(currency);
    if (label)
        label->text = price;
}

}  // namespace

void UIBuyCurrencyConfirmPopup::SetTexts(const std::string& name, const std::string& desc) {
    if (textName)
        textName->text = name;
    if (textDesc)
        textDesc->text = desc;
}

void UIBuyCurrencyConfirmPopup::Build(const DailyShopData& dailyShopData, std::function<void()> buyCallback) {
    buyCallback_ = std::move(buyCallback);
    LocalizeManager& texts = LocalizeManager::Instance();
    const DataManager* tables = DataManager::Instance();
    switch (dailyShopData.DataType) {
        case DataType::AccountExp:
            SetTexts(texts.GetText("AccountExp"), texts.GetText("SinglePlayCurrencyTooltip_ExpDesc"));
            if (singlePlayCurrencySlot)
                singlePlayCurrencySlot->BuildExp(dailyShopData.Amount);
            break;
        case DataType::ValuableDrop:
            if (const ValuableDropData* drop =
                    tables ? tables->ValuableDrop().GetByDataId(dailyShopData.DataId) : nullptr) {
                SetTexts(texts.GetText(drop->DisplayName), texts.GetText(drop->Description));
                if (singlePlayCurrencySlot)
                    singlePlayCurrencySlot->Build(*drop, dailyShopData.Amount);
            } else {
                Log::Error("UIBuyCurrencyConfirmPopup: no valuable drop row", dailyShopData.DataId);
            }
            break;
        // Kinds without a case of their own are looked up as currencies. The daily slot returns
        // before opening this popup for gear, so gear does not arrive from there.
        default:
            if (const CurrencyData* currency =
                    tables ? tables->Currency().GetByDataId(dailyShopData.DataId) : nullptr) {
                SetTexts(texts.GetText(currency->DisplayName), texts.GetText(currency->Description));
                if (singlePlayCurrencySlot)
                    singlePlayCurrencySlot->Build(*currency, dailyShopData.Amount);
            } else {
                Log::Error("UIBuyCurrencyConfirmPopup: no currency row", dailyShopData.DataId);
            }
            break;
    }
    // Daily prices carry an "x", so a cost of 30 reads "x30", while the patrol-gold overload
    // writes a bare "30". Both match the price label of the slot that was clicked.
    std::string price = "x";
    price += std::to_string(dailyShopData.CostValue);
    SetPrice(imagePrice, textPrice, dailyShopData.CostCurrencyType, price);
}

void UIBuyCurrencyConfirmPopup::Build(const GameShopData& gameShopData, std::function<void()> buyCallback) {
    buyCallback_ = std::move(buyCallback);
    const PlayerPatrol* patrol = MyPlayer::IsReady() ? MyPlayer::Instance().Patrol()->Value() : nullptr;
    const ChapterData* chapter = patrol ? patrol->ChapterData() : nullptr;
    if (!chapter)
        Log::Error("UIBuyCurrencyConfirmPopup: a patrol-gold product without a patrol chapter",
                   gameShopData.Id);
    // The amount is the product's quantity times the chapter's hourly gold: 2 at 1500 per hour
    // gives 3000. UIGoldProductSlot::Build uses the same formula, so the two have to change
    // together or the popup would promise another amount than the slot. Without a chapter the
    // amount is 0.
    const std::int64_t amount = chapter ? gameShopData.ProductAmount * chapter->PatrolGoldPerHour : 0;
    const std::string shown = base::FormatGrouped(amount);
    LocalizeManager& texts = LocalizeManager::Instance();
    SetTexts(texts.GetText("PatrolGoldName", shown), texts.GetText("PatrolGoldDesc", shown));
    if (const CurrencyData* gold = shop::CurrencyRow(CurrencyType::Gold); gold && singlePlayCurrencySlot)
        singlePlayCurrencySlot->BuildPatrolGold(gold->IconImage, gold->BackgroundImage, amount);
    SetPrice(imagePrice, textPrice, gameShopData.CostCurrencyType,
             std::to_string(gameShopData.CostCurrencyValue));
}

void UIBuyCurrencyConfirmPopup::OnClickBuy() {
    // The callback is copied out before closing, and no member is touched afterwards. The purchase
    // therefore still runs if closing destroys the popup or if the callback builds it again, which
    // would replace the member in the middle of the call.
    const std::function<void()> buy = buyCallback_;
    Close();
    if (buy)
        buy();
}

}  // namespace tqv
