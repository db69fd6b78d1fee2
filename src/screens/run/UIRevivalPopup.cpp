/*
 * Offers the ways to go on or end after a death and makes sure that only one of them takes effect.
 * The stone choice sets stoneInFlight_ and locks the buttons, and the click handlers refuse to act
 * while it is set. The lock is released by the reply callback, by a failed send, or by Update when
 * the network has gone quiet. The advert and close choices act on RunControl directly.
 */
#include "screens/run/UIRevivalPopup.h"

#include <string>

#include "account/MyPlayer.h"
#include "battle/PlayManager.h"
#include "framework/AdsManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/GameRevivalByStone.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "screens/run/RunControl.h"

namespace tqv {
namespace {

// Yields 0 while the player data is not ready or holds no revival stone entry, so the popup can
// open at any stage of loading.
std::int64_t RevivalStonesOwned() {
    const MyPlayerCurrencyComponent* currency =
        MyPlayer::IsReady() ? MyPlayer::Instance().Currency() : nullptr;
    const PlayerCurrency* stones =
        currency ? currency->GetByCurrencyType(CurrencyType::RevivalStone) : nullptr;
    return stones ? stones->Amount() : 0;
}

}  // namespace

void UIRevivalPopup::OnOpen() {
    UIBase::OnOpen();
    const PlayManager& run = PlayManager::Instance();
    const std::int64_t stones = RevivalStonesOwned();
    if (goRevivalAD)
        goRevivalAD->SetActive(run.revivalADCount > 0);
    // Needs both a stone revival left in this run and at least one stone owned, the price of one
    // revival.
    if (goRevivalStone)
        goRevivalStone->SetActive(run.revivalStoneCount > 0 && stones >= 1);
    if (textStone)
        textStone->text = "1 / " + std::to_string(stones);
    // A popup opened again during a request stays locked, as stoneInFlight_ outlives the opening.
    SetChoicesEnabled(!stoneInFlight_);
}

void UIRevivalPopup::SetChoicesEnabled(bool enabled) {
    for (platform::GameObject* choice : {goRevivalAD, goRevivalStone})
        if (auto* button = choice ? choice->GetComponent<platform::Button>() : nullptr)
            button->interactable = enabled;
    if (btnClose)
        btnClose->interactable = enabled;
}

void UIRevivalPopup::OnClickCloseBtn() {
    // Ending the run now would let the pending reply arrive for a run that is already over.
    if (stoneInFlight_)
        return;
    RunControl::Current().EndGame();
    Close();
}

void UIRevivalPopup::OnClickRevivalAD() {
    if (stoneInFlight_)
        return;
    // The advert may finish long after the tap; the handle turns the reward into a no-op if the
    // popup was destroyed meanwhile.
    AdsManager::Instance().LoadRewardAds([live = platform::Handle<UIRevivalPopup>(this)] {
        if (UIRevivalPopup* popup = live.Get())
            popup->CompleteAds();
    });
}

void UIRevivalPopup::CompleteAds() {
    Close();
    RunControl::Current().PlayerRevive(true);
}

// The reply handler closes the popup and revives; the callback, which runs after it whatever the
// reply's code, gives the choices back.
void UIRevivalPopup::OnClickRevivalStone() {
    if (stoneInFlight_)
        return;
    // Set before Send, so that the flag already stands whenever the callback comes to clear it.
    stoneInFlight_ = true;
    SetChoicesEnabled(false);
    RequestPackets::GameRevivalByStone request;
    request.Count = 1;
    const std::int64_t id = ApiNetworkManager::Instance().SenderA().Send(
        std::move(request), [live = platform::Handle<UIRevivalPopup>(this)](const ReplyPacket&) {
            UIRevivalPopup* popup = live.Get();
            if (!popup)
                return;
            popup->stoneInFlight_ = false;
            popup->SetChoicesEnabled(true);
        });
    // An id of 0 or less is taken as a request that never went out, so the lock is released here
    // instead of waiting for a reply.
    if (id <= 0) {
        stoneInFlight_ = false;
        SetChoicesEnabled(true);
    }
}

void UIRevivalPopup::Update() {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    // Both tests are needed: the sender can be idle while its reply still waits in Receiveds.
    // Unlocking at that moment would allow a second choice before the first one is handled.
    if (stoneInFlight_ && network.SenderA().IsIdle() && network.Receiveds().empty()) {
        stoneInFlight_ = false;
        SetChoicesEnabled(true);
    }
}

}  // namespace tqv
