#pragma once
// The second-life offer after the character dies, with the run paused: an advert, one revival
// stone through the server, or closing, which ends the run. The back key leaves it open: a paused
// run must end through one of its buttons. While the stone request is in flight no choice can be
// made; its reply revives (while the run still waits in its revival state) and closes the popup,
// or, on failure, gives the choices back.
#include "account/links/IRevivalPopup.h"
#include "framework/UIBase.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace tqv {

class UIRevivalPopup : public UIBase, public IRevivalPopup {
public:
    // Set in the template.
    platform::GameObject* goRevivalAD = nullptr;
    platform::GameObject* goRevivalStone = nullptr;
    platform::Text* textStone = nullptr;
    platform::Button* btnClose = nullptr;

    void OnOpen() override;
    void OnClickCloseBtn();
    void OnClickRevivalAD();
    void OnClickRevivalStone();
    // The advert's reward.
    void CompleteAds();

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnClickBackButton() override {}
    // Gives the choices back when the stone request ended without a reply (an error or a time-out).
    void Update() override;

    bool IsStoneRevivalInFlight() const { return stoneInFlight_; }

private:
    void SetChoicesEnabled(bool enabled);

    bool stoneInFlight_ = false;
};

}  // namespace tqv
