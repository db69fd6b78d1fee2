#pragma once
// The arrow at the screen edge that points at a pickup while it is off screen; a component of the
// pooled screen element "UIItemIndicator" (group "Template").
#include <memory>

namespace platform {
class Sprite;
class Transform;
}  // namespace platform

namespace tqv {

class IItemIndicator {
public:
    virtual ~IItemIndicator() = default;
    // Keeps the canvas and the target and shows the sprite.
    virtual void Init(platform::Transform* canvas, platform::Transform* target,
                      std::shared_ptr<platform::Sprite> itemSprite) = 0;
};

}  // namespace tqv
