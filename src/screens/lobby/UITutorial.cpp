/*
 * Leads the player through a sequence of buttons, one masked target at a time. The index picks the
 * sequence and the step picks the target in it. A tap on the mask clicks the target, raises the
 * step and closes the overlay; OnClose opens it again for the next target, until OnOpen finds none
 * and destroys it.
 */
#include "screens/lobby/UITutorial.h"

#include <string>

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "framework/AnalyticsManager.h"
#include "framework/UIManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "screens/lobby/UISinglePlayLobby.h"
#include "screens/lobby/UITutorialButton.h"

namespace tqv {

void UITutorial::SetTutorialIndex(int index) {
    tutorialIndex_ = index;
    tutorialStep_ = 0;
}

void UITutorial::OnOpen() {
    UIBase::OnOpen();
    UITutorialButton* marker = UITutorialButton::Find(tutorialIndex_, tutorialStep_);
    if (!marker) {
        DestroyTutorial();
        return;
    }
    tutorialButton_ = platform::Handle<UITutorialButton>(marker);
    // The rectangle is kept so that Update can follow a target that moves.
    tutorialButtonRect_ =
        platform::Handle<platform::RectTransform>(marker->GetComponent<platform::RectTransform>());
    PlaceMask();
    if (maskButton)
        maskButton->onClick.AddListener([live = platform::Handle<UITutorial>(this)] {
            if (UITutorial* overlay = live.Get())
                overlay->OnClickMask();
        });
}

void UITutorial::OnClickMask() {
    if (UITutorialButton* marker = tutorialButton_.Get())
        if (auto* button = marker->GetComponent<platform::Button>())
            button->onClick.Invoke();
    // Raised before Close, because closing reopens the overlay and that looks up the new step.
    ++tutorialStep_;
    Close();
}

void UITutorial::OnClose() {
    UIBase::OnClose();
    // Each opening adds a listener; left in place, one tap would count several times.
    if (maskButton)
        maskButton->onClick.RemoveAllListeners();
    if (destroyed_)
        return;
    // The next step: taken again through the UI manager, so it is back on the back-button stack.
    if (UITutorial* overlay = UIManager::Instance().GetUI<UITutorial>())
        overlay->Open();
}

void UITutorial::Update() {
    PlaceMask();
}

// The hole sits on the centre of the target's rectangle, whatever the target's pivot.
void UITutorial::PlaceMask() {
    const platform::RectTransform* target = tutorialButtonRect_.Get();
    if (!mask || !target)
        return;
    // A target at (200, 300) with pivot (0, 0) and size 100 by 40 puts the mask at (250, 320).
    const platform::Vector3 position = target->transform().Position();
    mask->transform().SetPosition({position.x + (0.5f - target->pivot.x) * target->sizeDelta.x,
                                   position.y + (0.5f - target->pivot.y) * target->sizeDelta.y, position.z});
    mask->sizeDelta = target->sizeDelta;
}

void UITutorial::DestroyTutorial() {
    if (destroyed_)
        return;
    // Set before PopUI, so that a close during the pop does not reopen the overlay.
    destroyed_ = true;
    AnalyticsManager::Instance().LogEvent("funnel_10_tuto_end", "index", std::to_string(tutorialIndex_));
    UIManager::PopUI(this);
    platform::Destroy(&gameObject());
}

void UITutorial::SkipTutorial() {
    DestroyTutorial();
    if (ISinglePlayLobbyButtons* buttons = ScreenLinks::IfExisting<ISinglePlayLobbyButtons>())
        buttons->CheckFirstEvolveIndicator();
}

// Lets the lobby start its next tutorial, whether this one was finished or skipped.
void UITutorial::OnDestroyed() {
    if (UISinglePlayLobby* owner = lobby.Get())
        owner->IsTutorialPlaying = false;
}

}  // namespace tqv
