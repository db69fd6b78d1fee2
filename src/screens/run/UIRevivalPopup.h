#pragma once
// The second-life offer after the character dies, with the run paused: an advert, one revival
// stone through the server, or closing, which ends the run. The back key leaves it open: a paused
// run must end through one of its buttons.
#include "account/links/IRevivalPopup.h"
#include "framework/UIBase.h"

namespace platform {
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

    void OnOpen() override;
    void OnClickCloseBtn();
    void OnClickRevivalAD();
    void OnClickRevivalStone();
    // The advert's reward.
    void CompleteAds();

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnClickBackButton() override {}
};

}  // namespace tqv
