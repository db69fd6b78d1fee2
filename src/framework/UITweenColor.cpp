#include "framework/UITweenColor.h"

#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace tqv {

void UITweenColor::Awake() {
    image_ = GetComponent<platform::Image>();
    if (!image_)
        Log::Error("This Component need Image Component!");
}

void UITweenColor::SetValue(float time) {
    if (image_)
        image_->color = from + (to - from) * GetAnimationCurveValue(time);
}

}  // namespace tqv
