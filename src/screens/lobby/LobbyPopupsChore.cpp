#include "screens/lobby/LobbyPopupsChore.h"

#include <memory>

#include "account/MyPlayer.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "platform/UiDriver.h"
#include "screens/autoplay/PageBarChoreSteps.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv {
namespace {

using platform::UiDriver;

constexpr const char* kLevelUpCloses[] = {"UISinglePlayLevelUpPopup/btnClose",
                                          "UISinglePlayLevelUpPopup/btnOk"};
constexpr const char* kLeaveQuestionCancel = "UIDecisionPopup/btnCancel";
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

const UISinglePlayLobby* OpenLobby() {
    if (!UIManager::Instance().IsExist<UISinglePlayLobby>())
        return nullptr;
    const UISinglePlayLobby* lobby = UIManager::Instance().GetUI<UISinglePlayLobby>();
    return lobby && lobby->IsOpen() ? lobby : nullptr;
}

// The lobby is claiming a level-up reward or playing a tutorial.
bool LobbyBusy(const UISinglePlayLobby& lobby) {
    return lobby.IsCheckingLevelupReward || lobby.IsTutorialPlaying;
}

// An announcement or a tutorial is queued: the lobby starts it once nothing is open above it.
bool ContentQueued() {
    const MyPlayerPlayerFlagComponent* flags =
        MyPlayer::IsReady() ? MyPlayer::Instance().PlayerFlag() : nullptr;
    return flags && (flags->HasNewPlayerFlag() || flags->HasTuto());
}

}  // namespace

AutoPlayChore LobbyPopupsChore::Make() {
    return MakeChore(kOrder, "lobby-popups", std::make_shared<LobbyPopupsChore>());
}

void LobbyPopupsChore::Begin() {
    frames_ = 0;
    tutorialTaps_ = 0;
    backReachedLobby_ = false;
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
    const UISinglePlayLobby* lobby = OpenLobby();
    if (lobby && LobbyBusy(*lobby))
        return ChoreStatus::Working;
    // What is open above the lobby is closed before a queued announcement or tutorial is waited
    // for: the lobby starts neither while anything is open.
    const bool queued = lobby && ContentQueued();
    if (CloseLeftovers(queued))
        return ChoreStatus::Working;
    return queued ? ChoreStatus::Working : ChoreStatus::Done;
}

bool LobbyPopupsChore::CloseLeftovers(bool contentQueued) {
    if (backReachedLobby_ || (tutorialTaps_ == 0 && !contentQueued))
        return false;
    // The back key reached the lobby, which asks whether to leave the game: nothing is left above it.
    if (UiDriver::IsVisible(kLeaveQuestionCancel)) {
        tutorialTaps_ = 0;
        backReachedLobby_ = true;
        return UiDriver::Click(kLeaveQuestionCancel);
    }
    if (UIManager::GetUIStackCount() > 1) {
        // The back key, as a player leaves a page or popup.
        UIManager::RequestClose();
        return true;
    }
    if (tutorialTaps_ == 0)
        return false;
    tutorialTaps_ = 0;
    return UiDriver::IsVisible(pagebar::kMainButton) && UiDriver::Click(pagebar::kMainButton);
}

}  // namespace tqv
