/*
 * Shows the leave question and routes a window close either to it or straight to quitting.
 */
#include "framework/LeaveQuestion.h"

#include "framework/LocalizeManager.h"
#include "framework/UIDecisionPopup.h"
#include "framework/UIManager.h"
#include "platform/Engine.h"

namespace tqv {

bool LeaveQuestion::Ask() {
    if (!UIManager::Exists())
        return false;
    UIDecisionPopup* popup = UIManager::Instance().GetUI<UIDecisionPopup>();
    if (!popup)
        return false;
    // The text and the yes action are set before the popup opens.
    popup->Build(LocalizeManager::Instance().GetText("UILeave_Desc"),
                 [] { platform::Engine::RequestQuit(); });
    popup->Open();
    return true;
}

void LeaveQuestion::OnWindowClose() {
    // The checks short-circuit in order, so the popup is dereferenced only after IsExist has
    // confirmed it.
    const bool asking = UIManager::Exists() && UIManager::Instance().IsExist<UIDecisionPopup>() &&
                        UIManager::Instance().GetUI<UIDecisionPopup>()->IsOpen();
    if (asking || !Ask())
        platform::Engine::RequestQuit();
}

}  // namespace tqv
