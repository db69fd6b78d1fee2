/*
 * Drives one daily shop entry in either of two modes. Build and BuildFreeDia set the mode and
 * paint the widgets; OnClickSlot branches on it and claims free diamonds, plays an advert first,
 * or leads through a popup to BuyProduct. The cool-down is worked out from server time and the
 * last claim, and Update keeps its text current. Sending a request changes nothing in the slot
 * itself, so a new state shows when the slot is built again. Callbacks given to popups and to the
 * gear slot hold a Handle and do nothing once the slot is gone.
 */
#include "screens/shop/UIDailyProductSlot.h"

#include <chrono>
#include <string>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IGearInfoPopup.h"
#include "data/DailyShopData.h"
#include "data/DataManager.h"
#include "framework/AdsManager.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerDailyShopBuy.h"
#include "packets/RequestPackets/PlayerDailyShopFreeDia.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/shop/ShopNotices.h"
#include "screens/shop/ShopValues.h"
#include "screens/shop/UIBuyCurrencyConfirmPopup.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/slots/SinglePlayGearSlot.h"

namespace tqv {
namespace {

constexpr const char* kShopType = "Daily";

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

template <class Widget>
void ShowWidget(Widget* widget, bool on) {
    if (widget)
        widget->gameObject().SetActive(on);
}

// Null until the account is ready, and callers differ in how they take it: Build shows the product
// as not yet bought, while a free-diamond click is ignored.
const PlayerDailyShop* DailyShop() {
    return MyPlayer::IsReady() ? MyPlayer::Instance().DailyShop()->Value() : nullptr;
}

// Without tables the cool-down is 0, so no claim counts as cooling once any time has passed.
DateTime::Duration CoolTime() {
    const DataManager* tables = DataManager::Instance();
    return std::chrono::minutes(tables ? tables->Setting().DailyShopFreeDiaCoolTimeMinutes() : 0);
}

// Since the last free-diamond claim, by server time.
DateTime::Duration SinceLastFreeDia(const PlayerDailyShop& shop) {
    return ApiNetworkManager::Instance().ServerTime() - shop.LastFreeDiaAt();
}

// The end is exclusive: with a 30 minute cool-down, 29:59 is still cooling and 30:00 is not.
// SetTextTime tests the exact opposite, so the label and the click agree on the moment.
bool IsCooling(const PlayerDailyShop& shop) {
    return SinceLastFreeDia(shop) < CoolTime();
}

}  // namespace

void UIDailyProductSlot::Build(const DailyShopData& data) {
    // Only the address is kept, and clicks read it much later, so the row has to outlive the slot
    // or its next Build.
    dailyShopData = &data;
    slotType = SlotType::Product;
    // Both slots go off first and the matching case turns one back on. A reused entry thus never
    // keeps the other kind's picture, and a product whose row is missing shows neither.
    ShowWidget(singlePlayCurrencySlot, false);
    ShowWidget(singlePlayGearSlot, false);
    const DataManager* tables = DataManager::Instance();
    std::string nameKey;
    switch (data.DataType) {
        case DataType::AccountExp:
            if (singlePlayCurrencySlot) {
                ShowWidget(singlePlayCurrencySlot, true);
                singlePlayCurrencySlot->BuildExp(data.Amount);
                singlePlayCurrencySlot->ActiveTooltip(nullptr);
            }
            nameKey = "AccountExp";
            break;
        case DataType::Currency:
            if (const CurrencyData* currency =
                    tables ? tables->Currency().GetByDataId(data.DataId) : nullptr) {
                if (singlePlayCurrencySlot) {
                    ShowWidget(singlePlayCurrencySlot, true);
                    singlePlayCurrencySlot->Build(*currency, data.Amount);
                    singlePlayCurrencySlot->ActiveTooltip(nullptr);
                }
                nameKey = currency->DisplayName;
            } else {
                Log::Error("UIDailyProductSlot: no currency row", data.DataId);
            }
            break;
        case DataType::ValuableDrop:
            if (const ValuableDropData* drop =
                    tables ? tables->ValuableDrop().GetByDataId(data.DataId) : nullptr) {
                if (singlePlayCurrencySlot) {
                    ShowWidget(singlePlayCurrencySlot, true);
                    singlePlayCurrencySlot->Build(*drop, data.Amount);
                    singlePlayCurrencySlot->ActiveTooltip(nullptr);
                }
                nameKey = drop->DisplayName;
            } else {
                Log::Error("UIDailyProductSlot: no valuable drop row", data.DataId);
            }
            break;
        case DataType::Gear: {
            // A gear product's data id names a grade, and the grade names its type. The tables
            // pointer is used unchecked in the second lookup because a grade can only be found
            // when the tables exist.
            const GearGradeData* grade = tables ? tables->GearGrade().GetByDataId(data.DataId) : nullptr;
            const GearTypeData* type =
                grade ? tables->GearType().GetByDataId(grade->GearTypeDataId) : nullptr;
            if (!type) {
                Log::Error("UIDailyProductSlot: no gear rows for grade", data.DataId);
                break;
            }
            if (singlePlayGearSlot) {
                ShowWidget(singlePlayGearSlot, true);
                // Clicks on gear come back through this callback to OnClickGearSlot, which opens
                // the info popup instead of the plain confirmation.
                singlePlayGearSlot->Build(
                    *grade, *type, 1,
                    [live = platform::Handle<UIDailyProductSlot>(this)](SinglePlayGearSlot& slot) {
                        if (UIDailyProductSlot* product = live.Get())
                            product->OnClickGearSlot(slot);
                    });
            }
            nameKey = type->DisplayName;
            break;
        }
        default:
            break;
    }
    // The name key stays empty when a row is missing or the kind has no case, and the label is
    // then cleared rather than looked up.
    if (textProductName)
        textProductName->text =
            nameKey.empty() ? std::string() : LocalizeManager::Instance().GetText(nameKey);
    ShowWidget(imagePriceCrn, true);
    if (imagePriceCrn)
        imagePriceCrn->spriteName = shop::CurrencyIcon(data.CostCurrencyType);
    if (textPrice)
        textPrice->text = "x" + std::to_string(data.CostValue);
    Show(discountCover, data.DiscountRate > 0);
    if (textDiscount)
        textDiscount->text =
            LocalizeManager::Instance().GetText("UIDailyProductSlot_Discount", data.DiscountRate);
    const PlayerDailyShop* shop = DailyShop();
    Show(disableCover, shop && shop->IsBuy(data.Id));
    // These widgets belong to the free-diamond mode and may still be on if this entry was last
    // built by BuildFreeDia.
    ShowWidget(textFreediaCooltime, false);
    Show(adCover, false);
    Show(redDot, false);
}

void UIDailyProductSlot::BuildFreeDia(const PlayerDailyShop& playerDailyShop) {
    slotType = SlotType::FreeDia;
    // With no product set, BuyProduct and OnClickGearSlot return at once in this mode.
    dailyShopData = nullptr;
    LocalizeManager& texts = LocalizeManager::Instance();
    const CurrencyData* diamond = shop::CurrencyRow(CurrencyType::Diamond);
    if (textProductName)
        textProductName->text = diamond ? texts.GetText(diamond->DisplayName) : std::string();
    ShowWidget(singlePlayGearSlot, false);
    if (singlePlayCurrencySlot && diamond) {
        const DataManager* tables = DataManager::Instance();
        ShowWidget(singlePlayCurrencySlot, true);
        singlePlayCurrencySlot->Build(*diamond, tables ? tables->Setting().DailyShopFreeDiaAmount() : 0);
        singlePlayCurrencySlot->ActiveTooltip(nullptr);
    }
    ShowWidget(imagePriceCrn, false);
    // The cool-down text and both covers are reset here, so each case below only turns on what it
    // needs. The red dot is not reset, so every case has to set it.
    ShowWidget(textFreediaCooltime, false);
    Show(adCover, false);
    Show(disableCover, false);
    switch (playerDailyShop.GetFreeDiaType()) {
        case DailyShopFreeDiaType::Max:
            Show(redDot, false);
            Show(disableCover, true);
            break;
        case DailyShopFreeDiaType::CoolAdvertise:
            Show(adCover, true);
            Show(redDot, false);
            // This state covers both the wait and the time after it, so the count-down is shown
            // only while the wait lasts.
            ShowWidget(textFreediaCooltime, IsCooling(playerDailyShop));
            break;
        case DailyShopFreeDiaType::Advertise:
            Show(adCover, true);
            Show(redDot, true);
            break;
        case DailyShopFreeDiaType::None:
            Show(redDot, true);
            break;
    }
    if (textPrice)
        textPrice->text = texts.GetText("UIDailyProductSlot_FreeDia");
    Show(discountCover, false);
    // Filled at once so that the label does not show old text until the next Update. ActiveSelf is
    // tested because a parent may still be inactive while the slot is being built.
    if (textFreediaCooltime && textFreediaCooltime->gameObject().ActiveSelf())
        SetTextTime();
}

void UIDailyProductSlot::Update() {
    // Only a count-down that is really visible is refreshed. SetTextTime hides the label at the
    // end, which also stops this work until BuildFreeDia shows it again.
    if (textFreediaCooltime && textFreediaCooltime->gameObject().ActiveInHierarchy())
        SetTextTime();
}

void UIDailyProductSlot::SetTextTime() {
    const PlayerDailyShop* shop = DailyShop();
    if (!shop || !textFreediaCooltime)
        return;
    const DateTime::Duration elapsed = SinceLastFreeDia(*shop);
    // With a 30 minute cool-down and 12:30 elapsed, the label reads "00:17:30". Once the time is
    // up the label is hidden, so the difference below is always above zero.
    if (elapsed >= CoolTime()) {
        ShowWidget(textFreediaCooltime, false);
        return;
    }
    textFreediaCooltime->text = shop::FormatHoursMinutesSeconds(CoolTime() - elapsed);
}

void UIDailyProductSlot::OnClickSlot() {
    if (slotType == SlotType::FreeDia) {
        const PlayerDailyShop* shop = DailyShop();
        if (!shop)
            return;
        // The claim state is read again here instead of being kept from BuildFreeDia, because a
        // claim may have gone through since the slot was painted.
        switch (shop->GetFreeDiaType()) {
            case DailyShopFreeDiaType::None:
                // The free offer has no product row, so it is logged as product 0, marked free and
                // without an advert.
                LogEvent(0, 1, 0);
                ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerDailyShopFreeDia{});
                break;
            case DailyShopFreeDiaType::Advertise:
                ClaimFreeDiaByAds();
                break;
            case DailyShopFreeDiaType::CoolAdvertise:
                // The state alone does not tell whether the wait is over; the elapsed time decides
                // between the toast and the advert.
                if (IsCooling(*shop))
                    shop::ShowToast("UIDailyProductSlot_Buy_FreeDia_Cool");
                else
                    ClaimFreeDiaByAds();
                break;
            case DailyShopFreeDiaType::Max:
                shop::ShowToast("UIDailyProductSlot_Buy_Max");
                break;
        }
        return;
    }
    if (!dailyShopData)
        return;
    // Gear skips the bought check below, so gear already bought can still be looked at;
    // OnClickGearSlot then leaves out the buy button.
    if (dailyShopData->DataType == DataType::Gear) {
        if (singlePlayGearSlot)
            singlePlayGearSlot->OnClickSlot();
        return;
    }
    const PlayerDailyShop* shop = DailyShop();
    if (shop && shop->IsBuy(dailyShopData->Id)) {
        shop::ShowToast("UIDailyProductSlot_Buy_Max");
        return;
    }
    auto* popup = UIManager::Instance().GetUI<UIBuyCurrencyConfirmPopup>();
    if (!popup)
        return;
    // The purchase runs only after the player confirms, when this slot may no longer exist, hence
    // the Handle instead of a plain this.
    popup->Build(*dailyShopData, [live = platform::Handle<UIDailyProductSlot>(this)] {
        if (UIDailyProductSlot* product = live.Get())
            product->BuyProduct();
    });
    popup->Open();
}

void UIDailyProductSlot::ClaimFreeDiaByAds() {
    // The callback captures nothing, so the claim is logged and sent even if the slot disappears
    // while the advert plays.
    AdsManager::Instance().LoadRewardAds([] {
        shop::LogBuyProduct(kShopType, 0, 1, 1);
        ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerDailyShopFreeDia{});
    });
}

void UIDailyProductSlot::BuyProduct() {
    if (!dailyShopData)
        return;
    const PlayerDailyShop* shop = DailyShop();
    // Checked again although OnClickSlot did so, since the state can change while a popup is open
    // and the gear popup calls this method directly.
    if (shop && shop->IsBuy(dailyShopData->Id)) {
        shop::ShowToast("UIDailyProductSlot_Buy_Max");
        return;
    }
    // An equal balance is enough: 100 held buys a cost of 100, while 99 ends in the toast. Nothing
    // is deducted here.
    if (shop::OwnedAmount(dailyShopData->CostCurrencyType) < dailyShopData->CostValue) {
        shop::ShowToast("UIDailyProductSlot_Buy_NotEnoughCrn");
        return;
    }
    LogEvent(dailyShopData->Id, 0, 0);
    RequestPackets::PlayerDailyShopBuy request;
    // The table counts slots from 1 and the request from 0, so SlotIndex 1 is sent as Index 0.
    request.Index = dailyShopData->SlotIndex - 1;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UIDailyProductSlot::OnClickGearSlot(SinglePlayGearSlot& gearSlot) {
    if (!gearSlot.GearGradeData() || !gearSlot.GearTypeData() || !dailyShopData)
        return;
    auto* popup = ScreenLinks::Get<IGearInfoPopup>();
    if (!popup) {
        Log::Error("UIDailyProductSlot: no gear info popup");
        return;
    }
    popup->Build(*gearSlot.GearGradeData(), *gearSlot.GearTypeData());
    const PlayerDailyShop* shop = DailyShop();
    // The buy button is added only for gear not yet bought; without shop data it is offered too,
    // and BuyProduct does the remaining checks.
    if (!shop || !shop->IsBuy(dailyShopData->Id)) {
        popup->SetBuy(shop::CurrencyIcon(dailyShopData->CostCurrencyType), dailyShopData->CostValue,
                      [live = platform::Handle<UIDailyProductSlot>(this)] {
                          if (UIDailyProductSlot* product = live.Get())
                              product->BuyProduct();
                      });
    }
    ScreenLinks::Open<IGearInfoPopup>();
}

void UIDailyProductSlot::LogEvent(int productId, int isFree, int showAds) {
    shop::LogBuyProduct(kShopType, productId, isFree, showAds);
}

}  // namespace tqv
