#include "screens/run/UIRevivalPopup.h"

#include <string>

#include "account/MyPlayer.h"
#include "battle/PlayManager.h"
#include "framework/AdsManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/GameRevivalByStone.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "screens/run/RunControl.h"

namespace tqv {
namespace {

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
    if (goRevivalStone)
        goRevivalStone->SetActive(run.revivalStoneCount > 0 && stones >= 1);
    if (textStone)
        textStone->text = "1 / " + std::to_string(stones);
}

void UIRevivalPopup::OnClickCloseBtn() {
    RunControl::Current().EndGame();
    Close();
}

void UIRevivalPopup::OnClickRevivalAD() {
    AdsManager::Instance().LoadRewardAds([live = platform::Handle<UIRevivalPopup>(this)] {
        if (UIRevivalPopup* popup = live.Get())
            popup->CompleteAds();
    });
}

void UIRevivalPopup::CompleteAds() {
    Close();
    RunControl::Current().PlayerRevive(true);
}

// The reply closes the popup and revives; until then it stays open.
void UIRevivalPopup::OnClickRevivalStone() {
    RequestPackets::GameRevivalByStone request;
    request.Count = 1;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

}  // namespace tqv
