#pragma once
// Base of the tweens of a 3D value of the element (position, rotation, scale): eases from `from`
// to `to` and hands the value to the kind, with the element's rectangle transform (added when
// missing).
#include "framework/UITween.h"
#include "platform/Math.h"

namespace platform {
class RectTransform;
}

namespace tqv {

class UITweenVector3 : public UITween {
public:
    platform::Vector3 from{};
    platform::Vector3 to{};

    void Awake() override;

protected:
    void SetValue(float time) final;
    // Sets the tweened property to the eased value.
    virtual void Apply(platform::RectTransform& rectTransform, platform::Vector3 value) = 0;

private:
    platform::RectTransform* rectTransform_ = nullptr;
};

}  // namespace tqv
