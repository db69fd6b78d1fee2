#include "framework/UITweenVector3.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace tqv {

void UITweenVector3::Awake() {
    rectTransform_ = GetComponent<platform::RectTransform>();
    if (!rectTransform_)
        rectTransform_ = gameObject().AddComponent<platform::RectTransform>();
}

void UITweenVector3::SetValue(float time) {
    if (rectTransform_)
        Apply(*rectTransform_, from + (to - from) * GetAnimationCurveValue(time));
}

}  // namespace tqv
