/*
 * Drives the UI by object name path, doing at most one kind of thing a frame: answer a dialog, or
 * else advance the lobby visit. Three flags carry a visit from its chores to the press of start,
 * and they are reset when the lobby is entered anew.
 */
#include "app/AutoPlayer.h"

#include "battle/RunSummary.h"
#include "network/ApiNetworkManager.h"
#include "platform/GameObject.h"
#include "platform/UiDriver.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "startup/LoadingPage.h"

namespace tqv::app {
namespace {

using platform::UiDriver;

constexpr const char* kLobbyStart = "UISinglePlayLobby/btnStart";

// The same button also shows after a failed step, so an empty failure message is what tells the
// download question from a retry.
bool PageWaitsForDownload() {
    platform::GameObject* object = UiDriver::Find("LoadingPage");
    const LoadingPage* page = object ? object->GetComponent<LoadingPage>() : nullptr;
    return page && page->FailureMessage().empty() && UiDriver::IsVisible("LoadingPage/btnOk");
}

// A manager that does not exist yet counts as idle.
bool NetworkIdle() {
    return !ApiNetworkManager::Exists() || ApiNetworkManager::Instance().IsIdle();
}

}  // namespace

void AutoPlayer::Update() {
    if (CloseDialogs())
        return;
    // A hidden start button ends the visit, so its next appearance begins a new one with fresh
    // chores.
    if (!UiDriver::IsVisible(kLobbyStart)) {
        inLobby_ = false;
        return;
    }
    if (NetworkIdle())
        VisitLobby();
}

// Answers one dialog and returns true, which holds the lobby back until a frame finds none open.
bool AutoPlayer::CloseDialogs() {
    static constexpr const char* kCloseButtons[] = {
        "UIWarning/btnOk", "UIAccountConnectPopup/btnCancel", "UIRevivalPopup/btnClose",
        "UISinglePlaySlotMachineResultPopup/btnClose", "UISinglePlayResult/btnExit"};
    if (UiDriver::IsVisible("UIPrivacyPopup/btnConfirm")) {
        UiDriver::SetToggle("UIPrivacyPopup/toggleConfirm", true);
        UiDriver::Click("UIPrivacyPopup/btnConfirm");
        return true;
    }
    if (PageWaitsForDownload()) {
        UiDriver::Click("LoadingPage/btnOk");
        return true;
    }
    for (const char* button : kCloseButtons) {
        if (UiDriver::IsVisible(button)) {
            UiDriver::Click(button);
            return true;
        }
    }
    return false;
}

void AutoPlayer::VisitLobby() {
    if (!inLobby_) {
        inLobby_ = true;
        choresDone_ = false;
        startPressed_ = false;
        AutoPlayChores::BeginVisit();
    }
    if (!choresDone_) {
        choresDone_ = AutoPlayChores::Step();
        return;
    }
    // One press per visit, even if the button stays visible for some frames. With runs_ at 2, a
    // count of 1 presses start and a count of 2 does not.
    if (!startPressed_ && RunSummary::Count() < runs_) {
        startPressed_ = true;
        UiDriver::Click(kLobbyStart);
    }
}

bool AutoPlayer::Finished() const {
    return ChoresDone() && RunSummary::Count() >= runs_;
}

}  // namespace tqv::app
