#include "screens/lobby/UISinglePlayLobby.h"

#include <string>
#include <utility>

#include "account/MyPlayer.h"
#include "base/ResetRegistry.h"
#include "framework/AnalyticsManager.h"
#include "framework/LeaveQuestion.h"
#include "framework/Log.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/GameStart.h"
#include "platform/Text.h"

namespace tqv {
namespace {

std::function<void()>& EnergyPopupOpener() {
    static std::function<void()> opener;
    return opener;
}

const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::UISinglePlayLobby::energyPopupOpener",
                                  [] { UISinglePlayLobby::SetEnergyPopupOpener(nullptr); }};

int NowEnergy() {
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    return spec ? spec->NowEnergy() : 0;
}

}  // namespace

void UISinglePlayLobby::SetEnergyPopupOpener(std::function<void()> opener) {
    EnergyPopupOpener() = std::move(opener);
}

void UISinglePlayLobby::OnOpen() {
    UIBase::OnOpen();
    if (textEnergy)
        textEnergy->text = std::to_string(NowEnergy());
}

void UISinglePlayLobby::OnClickBackButton() {
    LeaveQuestion::Ask();
}

void UISinglePlayLobby::OnClickStart() {
    if (NowEnergy() < kStartEnergy) {
        if (const auto& opener = EnergyPopupOpener())
            opener();
        else
            Log::Print("UISinglePlayLobby: not enough energy to start, and no energy popup is installed");
        return;
    }
    const int chapter = MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, 1);
    MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, PlayerPrefsKey::GameModeNormal);
    RequestPackets::GameStart request;
    request.Chapter = chapter;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
    AnalyticsManager::Instance().LogEvent("funnel_11_press_start", "chapter", std::to_string(chapter));
}

}  // namespace tqv
