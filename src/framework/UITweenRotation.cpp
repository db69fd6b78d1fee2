#include "framework/UITweenRotation.h"

#include "platform/Transform.h"

namespace tqv {

void UITweenRotation::Apply(platform::RectTransform&, platform::Vector3 value) {
    transform().SetLocalRotation(platform::Quaternion::Euler(value));
}

}  // namespace tqv
