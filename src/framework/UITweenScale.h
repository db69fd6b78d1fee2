#pragma once
// Tweens the element's local scale.
#include "framework/UITween.h"
#include "platform/Math.h"

namespace platform {
class RectTransform;
}

namespace tqv {

class UITweenScale : public UITween {
public:
    platform::Vector3 from{};
    platform::Vector3 to{};

    void Awake() override;

protected:
    void SetValue(float time) override;

private:
    platform::RectTransform* rectTransform_ = nullptr;
};

}  // namespace tqv
