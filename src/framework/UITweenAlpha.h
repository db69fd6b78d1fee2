#pragma once
// Tweens the alpha of the element's canvas group (added when missing).
#include "framework/UITween.h"

namespace platform {
class CanvasGroup;
}

namespace tqv {

class UITweenAlpha : public UITween {
public:
    float from = 0;
    float to = 1;

    void Awake() override;

protected:
    void SetValue(float time) override;

private:
    platform::CanvasGroup* canvasGroup_ = nullptr;
};

}  // namespace tqv
