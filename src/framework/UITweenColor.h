#pragma once
// Tweens the colour of the element's image, channel by channel.
#include "framework/UITween.h"
#include "platform/Math.h"

namespace platform {
class Image;
}

namespace tqv {

class UITweenColor : public UITween {
public:
    platform::Color from = platform::Color::Black();
    platform::Color to = platform::Color::Black();

    void Awake() override;

protected:
    void SetValue(float time) override;

private:
    platform::Image* image_ = nullptr;
};

}  // namespace tqv
