#pragma once
// Tweens the element's anchored 3D position.
#include "framework/UITweenVector3.h"

namespace tqv {

class UITweenPosition : public UITweenVector3 {
protected:
    void Apply(platform::RectTransform& rectTransform, platform::Vector3 value) override;
};

}  // namespace tqv
