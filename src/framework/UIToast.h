#pragma once
// A short message that slides in, stays for its duration (game time) and slides out by itself.
// Callers: GetUI, SetText, Open. Nothing closes it: after sliding out it stays active and
// invisible until the next Open starts it over.
#include <string>

#include "framework/UIBase.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace tqv {

class UIToast : public UIBase {
public:
    static constexpr const char* kShowState = "UI_toast_on";
    static constexpr const char* kHideState = "UI_toast_off";

    // Set in the template.
    platform::Text* textDesc = nullptr;
    float duration = 1.0f;

    void SetText(const std::string& msg);
    void OnOpen() override;
    void Update() override;
    void OnCreated() override;
    void OnDestroyed() override {}

private:
    float curDuration_ = 0;
    bool endToast_ = false;
    platform::Animator* animPopup_ = nullptr;
};

}  // namespace tqv
