/*
 * Shows and sells one patrol-gold product, whose amount depends on the hourly gold of the player's
 * patrol chapter. The product whose id matches the setting is the free entry: a click claims it
 * directly or after an advert. Other products go through the confirmation popup to BuyProduct,
 * which checks the balance and sends the request. Patrol and daily info are read again on each
 * build and click, so a click acts on the present state and not on the painted one.
 */
#include "screens/shop/UIGoldProductSlot.h"

#include <string>

#include "account/MyPlayer.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "data/GameShopData.h"
#include "framework/AdsManager.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopBuy.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopFree.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/shop/ShopNotices.h"
#include "screens/shop/ShopValues.h"
#include "screens/shop/UIBuyCurrencyConfirmPopup.h"

namespace tqv {
namespace {

constexpr const char* kShopType = "Gold";

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

const ChapterData* PatrolChapter() {
    const PlayerPatrol* patrol = MyPlayer::IsReady() ? MyPlayer::Instance().Patrol()->Value() : nullptr;
    return patrol ? patrol->ChapterData() : nullptr;
}

const PlayerDailyInfo* DailyInfo() {
    return MyPlayer::IsReady() ? MyPlayer::Instance().DailyInfo()->Value() : nullptr;
}

// The request carries no product id; the id is used for the event alone.
void SendFree(int productId, int showAds) {
    shop::LogBuyProduct(kShopType, productId, 1, showAds);
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerPatrolGoldShopFree{});
}

}  // namespace

// False before the first Build and while there are no tables, in which case the entry is treated
// as a paid one.
bool UIGoldProductSlot::IsFreeEntry() const {
    const DataManager* tables = DataManager::Instance();
    return gameShopData && tables && gameShopData->Id == tables->Setting().PatrolGoldShopFreeDataId();
}

void UIGoldProductSlot::Build(const GameShopData& data) {
    gameShopData = &data;
    const ChapterData* chapter = PatrolChapter();
    // Without a chapter there is no hourly rate to compute from, so the slot is covered and its
    // texts are left alone. The product is already stored, which lets a later click log its id.
    if (!chapter) {
        Show(disableCover, true);
        return;
    }
    LocalizeManager& texts = LocalizeManager::Instance();
    // A quantity of 4 at 1200 gold per hour is shown as 4800, so the same product grows with the
    // chapter.
    const std::int64_t amount = data.ProductAmount * chapter->PatrolGoldPerHour;
    if (textProductName)
        textProductName->text = texts.GetText("PatrolGoldName", base::FormatGrouped(amount));
    if (imageProduct)
        imageProduct->spriteName = data.ImageIcon;
    // Both covers are cleared before the branches because the slot may be rebuilt from a covered
    // or advert state.
    Show(adCover, false);
    Show(disableCover, false);
    if (!IsFreeEntry()) {
        Show(redDot, false);
        if (imagePriceCrn) {
            imagePriceCrn->gameObject().SetActive(true);
            imagePriceCrn->spriteName = shop::CurrencyIcon(data.CostCurrencyType);
        }
        if (textPrice)
            textPrice->text = std::to_string(data.CostCurrencyValue);
        return;
    }
    // The free entry has no price icon; the paid branch turns it back on if the slot is reused.
    if (imagePriceCrn)
        imagePriceCrn->gameObject().SetActive(false);
    if (const PlayerDailyInfo* daily = DailyInfo()) {
        switch (daily->GetPatrolGoldShopFreeType()) {
            case PatrolGoldShopFreeType::Max:
                Show(redDot, false);
                Show(disableCover, true);
                break;
            case PatrolGoldShopFreeType::Advertise:
                Show(redDot, true);
                Show(adCover, true);
                break;
            case PatrolGoldShopFreeType::None:
                Show(redDot, true);
                break;
        }
    } else {
        // Missing daily info is covered just like a used-up claim, and OnClickSlot matches this by
        // falling back to Max.
        Show(disableCover, true);
    }
    if (textPrice)
        textPrice->text = texts.GetText("ChargeFree");
}

void UIGoldProductSlot::OnClickSlot() {
    if (!gameShopData)
        return;
    if (!PatrolChapter()) {
        Log::Error("UIGoldProductSlot: no patrol chapter for product", gameShopData->Id);
        return;
    }
    if (!IsFreeEntry()) {
        auto* popup = UIManager::Instance().GetUI<UIBuyCurrencyConfirmPopup>();
        if (!popup)
            return;
        // The slot may be gone by the time the player confirms, so the callback goes through a
        // Handle.
        popup->Build(*gameShopData, [live = platform::Handle<UIGoldProductSlot>(this)] {
            if (UIGoldProductSlot* product = live.Get())
                product->BuyProduct();
        });
        popup->Open();
        return;
    }
    const PlayerDailyInfo* daily = DailyInfo();
    const PatrolGoldShopFreeType type =
        daily ? daily->GetPatrolGoldShopFreeType() : PatrolGoldShopFreeType::Max;
    // The id is copied so that the advert callback needs neither the slot nor its row; the claim
    // is sent even if the slot is destroyed during the advert.
    const int productId = gameShopData->Id;
    switch (type) {
        case PatrolGoldShopFreeType::None:
            SendFree(productId, 0);
            break;
        case PatrolGoldShopFreeType::Advertise:
            AdsManager::Instance().LoadRewardAds([productId] { SendFree(productId, 1); });
            break;
        case PatrolGoldShopFreeType::Max:
            shop::ShowToast("UIDailyProductSlot_Buy_Max");
            break;
    }
}

void UIGoldProductSlot::BuyProduct() {
    if (!gameShopData)
        return;
    // A balance equal to the cost passes. The popup does not look at the balance, so this is the
    // check before the request is sent.
    if (shop::OwnedAmount(gameShopData->CostCurrencyType) < gameShopData->CostCurrencyValue) {
        shop::ShowToast("UIDailyProductSlot_Buy_NotEnoughCrn");
        return;
    }
    LogEvent(gameShopData->Id, 0, 0);
    RequestPackets::PlayerPatrolGoldShopBuy request;
    // The product is named by its row id, unlike the daily shop's request, which sends a slot
    // position.
    request.GameShopDataId = gameShopData->Id;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UIGoldProductSlot::LogEvent(int productId, int isFree, int showAds) {
    shop::LogBuyProduct(kShopType, productId, isFree, showAds);
}

}  // namespace tqv
