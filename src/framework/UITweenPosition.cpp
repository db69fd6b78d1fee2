#include "framework/UITweenPosition.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace tqv {

void UITweenPosition::Awake() {
    rectTransform_ = GetComponent<platform::RectTransform>();
    if (!rectTransform_)
        rectTransform_ = gameObject().AddComponent<platform::RectTransform>();
}

void UITweenPosition::SetValue(float time) {
    if (rectTransform_)
        rectTransform_->SetAnchoredPosition3D(from + (to - from) * GetAnimationCurveValue(time));
}

}  // namespace tqv
