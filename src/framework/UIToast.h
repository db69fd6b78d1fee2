#pragma once
// A short message that slides in, stays for its duration (game time) and slides out by itself.
// Callers: GetUI, SetText, Open. Nothing closes it: the slide-out fades it away and lets clicks
// through, and it stays active and invisible until the next Open starts it over.
#include <string>

#include "framework/UIBase.h"

namespace platform {
class Animator;
class CanvasGroup;
class Text;
}  // namespace platform

namespace tqv {

class UIToast : public UIBase {
public:
    static constexpr const char* kShowState = "UI_toast_on";
    static constexpr const char* kHideState = "UI_toast_off";
    static constexpr float kSlideOutSeconds = 0.25f;  // game time

    // Set in the template.
    platform::Text* textDesc = nullptr;
    float duration = 1.0f;

    void SetText(const std::string& msg);
    void OnOpen() override;
    void Update() override;
    void OnCreated() override;
    void OnDestroyed() override {}

private:
    void SlideOut();

    float curDuration_ = 0;
    bool endToast_ = false;
    float slideOut_ = 0;  // game seconds since the slide-out started
    platform::Animator* animPopup_ = nullptr;
    platform::CanvasGroup* group_ = nullptr;
};

}  // namespace tqv
