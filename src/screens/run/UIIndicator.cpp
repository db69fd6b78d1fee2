/*
 * Places an edge-of-screen marker for a target that is out of view. Init binds the target and its
 * picture; LateUpdate then projects the target to screen pixels each frame and either hides the
 * marker or moves it to where the ray from the screen centre meets an inner border. GetIndicator
 * works in screen pixels, and GetAnchoredPos turns its result into the centre-based position the
 * rect transform takes.
 */
#include "screens/run/UIIndicator.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Sprite.h"

namespace tqv {
namespace {

constexpr float kRadToDeg = 57.29578f;
// The canvas is drawn at one canvas unit per screen pixel.
constexpr float kCanvasScale = 1.0f;

}  // namespace

void UIIndicator::Awake() {
    cam = platform::Camera::main();
    rectTransform = GetComponent<platform::RectTransform>();
}

void UIIndicator::Init(platform::Transform* canvasTransform, platform::Transform* targetTransform,
                       std::shared_ptr<platform::Sprite> itemSprite) {
    canvas = canvasTransform;
    // Held as a handle rather than a pointer, so that LateUpdate can find the target gone after it
    // was destroyed.
    target = targetTransform ? platform::Handle<platform::GameObject>(&targetTransform->gameObject())
                             : platform::Handle<platform::GameObject>();
    // The image is handed only the raw pointer, so this shared pointer keeps the sprite alive
    // while it is displayed.
    sprite_ = std::move(itemSprite);
    if (imgItem)
        imgItem->SetSprite(sprite_.get());
}

// Switches off the picture and the arrow instead of this object itself, so that LateUpdate can go
// on running and bring them back.
void UIIndicator::Hide() {
    if (goImage)
        goImage->SetActive(false);
    if (goArrow)
        goArrow->SetActive(false);
}

void UIIndicator::LateUpdate() {
    const platform::GameObject* followed = target.Get();
    if (!followed) {
        Hide();
        return;
    }
    // Awake may have run before there was a main camera, so the lookup is tried again until one is
    // found.
    if (!cam)
        cam = platform::Camera::main();
    if (!cam) {
        Hide();
        return;
    }
    platform::Vector3 p = cam->WorldToScreenPoint(followed->transform().Position());
    // A NaN would fail the comparisons in IsTargetVisible, count as off screen and end up in the
    // marker's position.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        Hide();
        return;
    }
    if (IsTargetVisible(p)) {
        Hide();
    } else {
        if (goImage)
            goImage->SetActive(true);
        if (goArrow)
            goArrow->SetActive(true);
        const float width = static_cast<float>(platform::Screen::Width());
        const float height = static_cast<float>(platform::Screen::Height());
        const platform::Vector3 center{width * 0.5f, height * 0.5f, 0};
        // bound shrinks the border towards the centre: on a screen 1000 wide, 0.9 gives a
        // half-width of 450, which leaves 50 pixels at each side.
        const platform::Vector3 bounds{width * 0.5f * bound, height * 0.5f * bound, 0};
        float angle = 0;
        GetIndicator(p, angle, center, bounds);
        if (rectTransform)
            rectTransform->SetAnchoredPosition3D(GetAnchoredPos(p));
        transform().SetLocalRotation(platform::Quaternion::Euler({0, 0, angle * kRadToDeg}));
    }
    // Undoes for the picture the turn given to this transform above, so it has to come after
    // SetLocalRotation.
    if (goImage)
        goImage->transform().SetRotation(platform::Quaternion::Identity());
}

bool UIIndicator::IsTargetVisible(platform::Vector3 screenPosition) {
    return screenPosition.x > 0 && screenPosition.x < static_cast<float>(platform::Screen::Width()) &&
           screenPosition.y > 0 && screenPosition.y < static_cast<float>(platform::Screen::Height());
}

// With centre (500, 250) and bounds (450, 225), the point (1500, 450) has offset (1000, 200): x
// becomes 450 and y 450 * 200 / 1000 = 90, which fits, so the result is (950, 340). The point
// (600, 1250) has offset (100, 1000): y would be 4500, so it is cut to 225 and x becomes 22.5,
// giving (522.5, 475).
void UIIndicator::GetIndicator(platform::Vector3& screenPosition, float& angle,
                               platform::Vector3 screenCenter, platform::Vector3 screenBounds) {
    const platform::Vector3 d{screenPosition.x - screenCenter.x, screenPosition.y - screenCenter.y, 0};
    angle = std::atan2(d.y, d.x);
    // The vertical border first, then the horizontal one; slopes from the ray itself, so a ray
    // straight up or down needs no infinite tangent.
    float x = d.x > 0 ? screenBounds.x : -screenBounds.x;
    // With no horizontal offset, y is put one unit past the border so that the test below must
    // clamp it and work out x as 0.
    float y = d.x != 0 ? x * d.y / d.x : (d.y > 0 ? screenBounds.y + 1 : -screenBounds.y - 1);
    if (y < -screenBounds.y || y > screenBounds.y) {
        y = y > screenBounds.y ? screenBounds.y : -screenBounds.y;
        x = d.y != 0 ? y * d.x / d.y : 0;
    }
    screenPosition = {screenCenter.x + x, screenCenter.y + y, 0};
}

platform::Vector3 UIIndicator::GetAnchoredPos(platform::Vector3 pos) const {
    const float halfWidth = static_cast<float>(platform::Screen::Width() / 2);
    const float halfHeight = static_cast<float>(platform::Screen::Height() / 2);
    return {(pos.x - halfWidth) / kCanvasScale, (pos.y - halfHeight) / kCanvasScale, 0};
}

}  // namespace tqv
