#pragma once
// Terms and privacy consent. The account opens it when the server says the terms are not agreed
// yet; confirming with the consent toggle on runs the rest of the login.
#include <functional>
#include <string>

#include "framework/UIBase.h"

namespace platform {
class Toggle;
}  // namespace platform

namespace tqv {

class UIPrivacyPopup : public UIBase {
public:
    // Set in the template.
    platform::Toggle* toggleConfirm = nullptr;
    // Privacy-policy and terms-of-service pages; the build setting's pages when left empty.
    std::string ppUrl;
    std::string toSUrl;

    // Clears the toggle and keeps the action, replacing any earlier one.
    void Build(std::function<void()> confirmAction);
    void OnClickPP();
    void OnClickToS();
    // Nothing while the toggle is off; otherwise the action (when set), the analytics event
    // "funnel_05_term_privacy_close", and Close.
    void OnClickConfirm();

    // Every opening starts with the toggle off, whatever order the caller builds and opens in.
    void OnOpen() override;
    void OnCreated() override;
    void OnDestroyed() override {}

private:
    void ClearToggle();

    std::function<void()> confirmAction_;
};

}  // namespace tqv
