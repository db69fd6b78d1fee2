#include "framework/UITweenPosition.h"

#include "platform/RectTransform.h"

namespace tqv {

void UITweenPosition::Apply(platform::RectTransform& rectTransform, platform::Vector3 value) {
    rectTransform.SetAnchoredPosition3D(value);
}

}  // namespace tqv
