#pragma once
// A mob-skill alert that hides itself a while after it is shown. It starts hidden; its closing
// animation hides it.
#include <string>

#include "framework/UIBase.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace tqv {

class UIAlertMobSkillPopup : public UIBase {
public:
    static constexpr const char* kOnState = "UI_popup_alert_on";
    static constexpr const char* kOffState = "UI_popup_alert_off";
    // The event of the closing animation that hides the alert.
    static constexpr const char* kHiddenEvent = "Hidden";

    // Set in the template.
    platform::Text* textMsg = nullptr;
    float destroyTime = 1.0f;

    void SetText(const std::string& msg);
    void Show(bool isShow);

    void OnCreated() override;
    void OnDestroyed() override {}
    void Update() override;

private:
    float curDestroyTime = 0;
    platform::Animator* animPopup = nullptr;
};

}  // namespace tqv
