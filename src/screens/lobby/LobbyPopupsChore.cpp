#include "screens/lobby/LobbyPopupsChore.h"

#include <memory>

#include "account/MyPlayer.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "platform/UiDriver.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv {
namespace {

using platform::UiDriver;

constexpr const char* kLevelUpCloses[] = {"UISinglePlayLevelUpPopup/btnClose",
                                          "UISinglePlayLevelUpPopup/btnOk"};
constexpr const char* kNewContentTaps[] = {"UINewContentPopup", "UINewContentPopup/btnClick",
                                           "UINewContentPopup/btnOk", "UINewContentPopup/btnClose"};

// The first of the buttons that is shown, pressed; false when none is shown or the press failed.
template <std::size_t N>
bool ClickFirstShown(const char* const (&paths)[N]) {
    for (const char* path : paths)
        if (UiDriver::IsVisible(path))
            return UiDriver::Click(path);
    return false;
}

template <std::size_t N>
bool AnyShown(const char* const (&paths)[N]) {
    for (const char* path : paths)
        if (UiDriver::IsVisible(path))
            return true;
    return false;
}

// The lobby still has something to claim, announce or start.
bool LobbyFlowPending() {
    if (!UIManager::Instance().IsExist<UISinglePlayLobby>())
        return false;
    const UISinglePlayLobby* lobby = UIManager::Instance().GetUI<UISinglePlayLobby>();
    if (!lobby || !lobby->IsOpen())
        return false;
    const MyPlayerPlayerFlagComponent* flags =
        MyPlayer::IsReady() ? MyPlayer::Instance().PlayerFlag() : nullptr;
    return lobby->IsCheckingLevelupReward || lobby->IsTutorialPlaying ||
           (flags && (flags->HasNewPlayerFlag() || flags->HasTuto()));
}

}  // namespace

AutoPlayChore LobbyPopupsChore::Make() {
    auto chore = std::make_shared<LobbyPopupsChore>();
    AutoPlayChore made;
    made.order = kOrder;
    made.name = "lobby-popups";
    made.begin = [chore] { chore->Begin(); };
    made.step = [chore] { return chore->Step(); };
    return made;
}

void LobbyPopupsChore::Begin() {
    frames_ = 0;
    tutorialTaps_ = 0;
}

ChoreStatus LobbyPopupsChore::Step() {
    if (++frames_ > kFrameLimit) {
        Log::Print("autoplay: the lobby's opening popups did not settle; going on");
        return ChoreStatus::Done;
    }
    if (AnyShown(kLevelUpCloses))
        return ClickFirstShown(kLevelUpCloses) ? ChoreStatus::Working : ChoreStatus::Done;
    if (AnyShown(kNewContentTaps))
        return ClickFirstShown(kNewContentTaps) ? ChoreStatus::Working : ChoreStatus::Done;
    if (UiDriver::IsVisible("UITutorial/mask")) {
        const char* tap = ++tutorialTaps_ > kTutorialTaps ? "UITutorial/btnSkip" : "UITutorial/mask";
        return UiDriver::Click(tap) ? ChoreStatus::Working : ChoreStatus::Done;
    }
    if (LobbyFlowPending())
        return ChoreStatus::Working;
    if (CloseLeftovers())
        return ChoreStatus::Working;
    return ChoreStatus::Done;
}

bool LobbyPopupsChore::CloseLeftovers() {
    if (tutorialTaps_ == 0)
        return false;
    if (UIManager::GetUIStackCount() > 1) {
        // The back key, as a player leaves a page or popup.
        UIManager::RequestClose();
        return true;
    }
    tutorialTaps_ = 0;
    return UiDriver::IsVisible("UISinglePlayLobbyButtons/btnMain") &&
           UiDriver::Click("UISinglePlayLobbyButtons/btnMain");
}

}  // namespace tqv
