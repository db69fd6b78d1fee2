#include "framework/UITweenScale.h"

#include "platform/Transform.h"

namespace tqv {

void UITweenScale::Apply(platform::RectTransform&, platform::Vector3 value) {
    transform().SetLocalScale(value);
}

}  // namespace tqv
