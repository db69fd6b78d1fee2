#pragma once
// Tweens the element's local scale.
#include "framework/UITweenVector3.h"

namespace tqv {

class UITweenScale : public UITweenVector3 {
protected:
    void Apply(platform::RectTransform& rectTransform, platform::Vector3 value) override;
};

}  // namespace tqv
