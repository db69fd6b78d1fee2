#pragma once
// Tweens the element's local rotation through Euler angles (degrees).
#include "framework/UITweenVector3.h"

namespace tqv {

class UITweenRotation : public UITweenVector3 {
protected:
    void Apply(platform::RectTransform& rectTransform, platform::Vector3 value) override;
};

}  // namespace tqv
