/*
 * Shows and hides a screen through its object's active flag, running the OnOpen or OnClose hook
 * after the change.
 */
#include "framework/UIBase.h"

#include "framework/UIManager.h"
#include "platform/GameObject.h"

namespace tqv {

void UIBase::Open() {
    gameObject().SetActive(true);
    OnOpen();
}

void UIBase::Close() {
    if (isCloseByBackButton)
        UIManager::PopUI(this);
    gameObject().SetActive(false);
    OnClose();
}

void UIBase::OnClickBackButton() {
    CloseByBackButton();
}

void UIBase::OnRequestClickBackbutton(const std::function<void()>& callback) {
    // The screen is closed first, so with the base behaviour the callback already finds IsOpen
    // false.
    OnClickBackButton();
    if (callback)
        callback();
}

bool UIBase::IsOpen() const {
    return gameObject().ActiveSelf();
}

void UIBase::CloseByBackButton() {
    gameObject().SetActive(false);
    OnClose();
}

}  // namespace tqv
