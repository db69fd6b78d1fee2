/*
 * Both routes start from the player's spec component, which supplies prices, amounts and daily
 * counts. Labels are filled from it in two steps, at creation and at each opening, while a click
 * reads it afresh before deciding. The diamond route checks, logs, sends and closes in one call.
 * The advert route stops after its limit check and resumes in CompleteAds when the advert pays.
 * The server's reply drives nothing here but the success toast.
 */
#include "screens/shop/UISinglePlayEnergyPopup.h"

#include <utility>
#include <vector>

#include "account/MyPlayer.h"
#include "framework/AdsManager.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "network/ApiNetworkManager.h"
#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"
#include "packets/RequestPackets/EnergyPurchaseByAdvertisement.h"
#include "packets/RequestPackets/EnergyPurchaseByDiamond.h"
#include "platform/Text.h"
#include "screens/shop/ShopNotices.h"
#include "screens/shop/ShopValues.h"

namespace tqv {
namespace {

// Null until the player is ready; callers then return early, leaving labels as they were and
// sending nothing.
const MyPlayerSpecComponent* Spec() {
    return MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

// With 2 used of 5 this gives "3 / 5": what is left, not what was spent.
std::string LeftOf(int used, int max) {
    return std::to_string(max - used) + " / " + std::to_string(max);
}

// Called before the request is sent, so the event counts attempts, including ones the server later
// refuses.
void LogBuyEnergy(bool byAds) {
    std::vector<AnalyticsParameter> parameters{
        shop::IntParameter(AnalyticsParamKey::BuyEnergyByAds, byAds ? 1 : 0)};
    shop::AddPlayerParameters(parameters);
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::BuyEnergy, parameters);
}

// The toast of the key once the server has granted the refill.
PacketCallback ToastOnSuccess(std::string key) {
    // The reply arrives after the calling method has returned, so the closure owns its key and
    // captures no popup.
    return [key = std::move(key)](const ReplyPacket& reply) {
        if (reply.ReplyCode == ReplyCode::Success)
            shop::ShowToast(key);
    };
}

}  // namespace

void UISinglePlayEnergyPopup::OnCreated() {
    const MyPlayerSpecComponent* spec = Spec();
    if (!spec)
        return;
    // The two getters read alike: DiamondEnergyPurchaseAmount is the price, compared with the
    // owned diamonds on a click, while EnergyPurchaseDiamondAmount fills the energy label.
    SetText(textDiaAmount, std::to_string(spec->DiamondEnergyPurchaseAmount()));
    SetText(textDiaEnergyAmount, std::to_string(spec->EnergyPurchaseDiamondAmount()));
    SetText(textAdEnergyAmount, std::to_string(spec->EnergyPurchaseAdvertisementAmount()));
}

void UISinglePlayEnergyPopup::OnOpen() {
    UIBase::OnOpen();
    const MyPlayerSpecComponent* spec = Spec();
    if (!spec)
        return;
    SetText(textAdEnergyCount,
            LeftOf(spec->EnergyAdPurchaseCount(), spec->EnergyPurchaseAdvertisementMaxCount()));
    SetText(textDiaEnergyCount,
            LeftOf(spec->EnergyDiaPurchaseCount(), spec->EnergyPurchaseDiamondMaxCount()));
}

void UISinglePlayEnergyPopup::OnClickEnergyDia() {
    const MyPlayerSpecComponent* spec = Spec();
    if (!spec)
        return;
    // Owning exactly the price is enough; only a smaller balance is turned away.
    if (shop::OwnedAmount(CurrencyType::Diamond) < spec->DiamondEnergyPurchaseAmount()) {
        shop::AlertShortfall(animTextDia, textAlertAnimKey, "WarningPurchaseEnergyDia");
        return;
    }
    if (spec->EnergyDiaPurchaseCount() >= spec->EnergyPurchaseDiamondMaxCount()) {
        shop::ShowToast("WarningPurchaseEnergyDiaMax");
        return;
    }
    LogBuyEnergy(false);
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::EnergyPurchaseByDiamond{},
                                                 ToastOnSuccess("PurchaseEnergyDia"));
    Close();
}

void UISinglePlayEnergyPopup::OnClickEnergyAd() {
    const MyPlayerSpecComponent* spec = Spec();
    if (!spec)
        return;
    if (spec->EnergyAdPurchaseCount() >= spec->EnergyPurchaseAdvertisementMaxCount()) {
        shop::ShowToast("WarningPurchaseEnergyAdMax");
        return;
    }
    // The callback can run much later, so it holds a handle instead of this and does nothing if
    // the popup no longer exists.
    AdsManager::Instance().LoadRewardAds([live = platform::Handle<UISinglePlayEnergyPopup>(this)] {
        if (UISinglePlayEnergyPopup* popup = live.Get())
            popup->CompleteAds();
    });
}

void UISinglePlayEnergyPopup::CompleteAds() {
    LogBuyEnergy(true);
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::EnergyPurchaseByAdvertisement{},
                                                 ToastOnSuccess("PurchaseEnergyAd"));
    // The advert may pay after the popup was left; closing again would pop another screen.
    if (IsOpen())
        Close();
}

void UISinglePlayEnergyPopup::OnClickEnergyCheat() {
    CheatRequestPackets::CheatAccountSetEnergy request;
    request.Energy = kCheatEnergy;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
    Close();
}

}  // namespace tqv
