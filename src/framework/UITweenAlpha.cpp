#include "framework/UITweenAlpha.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace tqv {

void UITweenAlpha::Awake() {
    canvasGroup_ = GetComponent<platform::CanvasGroup>();
    if (!canvasGroup_)
        canvasGroup_ = gameObject().AddComponent<platform::CanvasGroup>();
}

void UITweenAlpha::SetValue(float time) {
    if (canvasGroup_)
        canvasGroup_->alpha = from + (to - from) * GetAnimationCurveValue(time);
}

}  // namespace tqv
