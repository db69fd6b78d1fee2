#include "framework/UITweenRotation.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace tqv {

void UITweenRotation::Awake() {
    rectTransform_ = GetComponent<platform::RectTransform>();
    if (!rectTransform_)
        rectTransform_ = gameObject().AddComponent<platform::RectTransform>();
}

void UITweenRotation::SetValue(float time) {
    if (!rectTransform_)
        return;
    transform().SetLocalRotation(
        platform::Quaternion::Euler(from + (to - from) * GetAnimationCurveValue(time)));
}

}  // namespace tqv
