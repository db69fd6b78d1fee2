#pragma once
// The guided overlay of a tutorial: the screen is dimmed except for a hole over the current step's
// button, and a tap in the hole presses that button and moves on to the next step. Each step is one
// open-close cycle of the overlay; the first step without a marker ends the tutorial, and the
// overlay then destroys itself, which lets the lobby start the next queued tutorial.
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform

namespace tqv {

class UISinglePlayLobby;
class UITutorialButton;

class UITutorial : public UIBase {
public:
    // Set in the template: the hole, and the button inside it that takes the tap.
    platform::RectTransform* mask = nullptr;
    platform::Button* maskButton = nullptr;
    platform::RectTransform* background = nullptr;

    // The lobby whose tutorial this is; told when the overlay is destroyed.
    platform::Handle<UISinglePlayLobby> lobby;

    void SetTutorialIndex(int index);
    int TutorialIndex() const { return tutorialIndex_; }
    int TutorialStep() const { return tutorialStep_; }

    void OnOpen() override;
    void OnClose() override;
    void OnCreated() override {}
    void OnDestroyed() override;
    void Update() override;

    void DestroyTutorial();
    // The skip button.
    void SkipTutorial();

private:
    void PlaceMask();
    void OnClickMask();

    platform::Handle<UITutorialButton> tutorialButton_;
    platform::Handle<platform::RectTransform> tutorialButtonRect_;
    int tutorialIndex_ = 0;
    int tutorialStep_ = 0;
    bool destroyed_ = false;
};

}  // namespace tqv
