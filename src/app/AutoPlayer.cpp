#include "app/AutoPlayer.h"

#include "platform/GameObject.h"
#include "platform/UiDriver.h"
#include "startup/LoadingPage.h"

namespace tqv::app {
namespace {

using platform::UiDriver;

bool PageWaitsForDownload() {
    platform::GameObject* object = UiDriver::Find("LoadingPage");
    const LoadingPage* page = object ? object->GetComponent<LoadingPage>() : nullptr;
    return page && page->FailureMessage().empty() && UiDriver::IsVisible("LoadingPage/btnOk");
}

}  // namespace

void AutoPlayer::Update() {
    if (UiDriver::IsVisible("UIWarning/btnOk")) {
        UiDriver::Click("UIWarning/btnOk");
        return;
    }
    if (UiDriver::IsVisible("UIPrivacyPopup/btnConfirm")) {
        UiDriver::SetToggle("UIPrivacyPopup/toggleConfirm", true);
        UiDriver::Click("UIPrivacyPopup/btnConfirm");
        return;
    }
    if (UiDriver::IsVisible("UIAccountConnectPopup/btnCancel")) {
        UiDriver::Click("UIAccountConnectPopup/btnCancel");
        return;
    }
    if (PageWaitsForDownload()) {
        UiDriver::Click("LoadingPage/btnOk");
        return;
    }
    if (UiDriver::IsVisible("UIRevivalPopup/btnClose")) {
        UiDriver::Click("UIRevivalPopup/btnClose");
        return;
    }
    if (UiDriver::IsVisible("UISinglePlayResult/btnExit")) {
        UiDriver::Click("UISinglePlayResult/btnExit");
        return;
    }
    if (!startPressed_ && UiDriver::IsVisible("UISinglePlayLobby/btnStart")) {
        startPressed_ = true;
        UiDriver::Click("UISinglePlayLobby/btnStart");
    }
}

}  // namespace tqv::app
