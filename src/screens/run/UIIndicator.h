#pragma once
// The arrow at the screen edge that points at a pickup or a boss while it is off screen, with the
// target's picture upright beside it. The battle core takes it from the pool "UIItemIndicator"
// under its damage canvas and binds it with Init; it hides itself while the target is on screen
// or gone.
#include <memory>

#include "battle/links/IItemIndicator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class Camera;
class GameObject;
class Image;
class RectTransform;
}  // namespace platform

namespace tqv {

class UIIndicator : public platform::Component, public IItemIndicator {
public:
    // Set in the template.
    float bound = 0.9f;
    platform::GameObject* goImage = nullptr;
    platform::GameObject* goArrow = nullptr;
    platform::Image* imgItem = nullptr;

    // IItemIndicator
    void Init(platform::Transform* canvas, platform::Transform* target,
              std::shared_ptr<platform::Sprite> itemSprite) override;

    void Awake() override;
    void LateUpdate() override;

    // Inside the screen's pixels, edges excluded; depth is not looked at.
    static bool IsTargetVisible(platform::Vector3 screenPosition);
    // Moves the point to where the ray from the centre towards it leaves the rectangle of half-size
    // screenBounds around screenCenter; angle is the ray's, in radians.
    static void GetIndicator(platform::Vector3& screenPosition, float& angle, platform::Vector3 screenCenter,
                             platform::Vector3 screenBounds);
    // The screen point relative to the screen's centre (integer halves), in canvas units.
    platform::Vector3 GetAnchoredPos(platform::Vector3 pos) const;

private:
    void Hide();

    platform::Camera* cam = nullptr;
    platform::Handle<platform::GameObject> target;
    platform::RectTransform* rectTransform = nullptr;
    platform::Transform* canvas = nullptr;
    std::shared_ptr<platform::Sprite> sprite_;
};

}  // namespace tqv
