#include "framework/UITweenScale.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace tqv {

void UITweenScale::Awake() {
    rectTransform_ = GetComponent<platform::RectTransform>();
    if (!rectTransform_)
        rectTransform_ = gameObject().AddComponent<platform::RectTransform>();
}

void UITweenScale::SetValue(float time) {
    if (rectTransform_)
        transform().SetLocalScale(from + (to - from) * GetAnimationCurveValue(time));
}

}  // namespace tqv
