/*
 * Finds the screen edge a projectile has reached in viewport space, mirrors its flat direction
 * there and moves it back to the margin in world space.
 */
#include "skills/player/cooldown/ScreenEdgeBounce.h"

#include "platform/Camera.h"
#include "platform/Transform.h"

namespace tqv {

bool ScreenEdgeBounce::Apply(platform::Transform& transform, const platform::Camera& camera,
                             float boundOffset, platform::Vector3& dir, platform::Vector2& dir2,
                             platform::Vector2& colNormal) {
    platform::Vector3 viewport = camera.WorldToViewportPoint(transform.Position());
    platform::Vector2 normal;
    // In a corner the first matching edge wins, so left or right goes before bottom or top.
    if (viewport.x <= boundOffset) {
        normal = {1, 0};
        viewport.x = boundOffset;
    } else if (viewport.x >= 1 - boundOffset) {
        normal = {-1, 0};
        viewport.x = 1 - boundOffset;
    } else if (viewport.y <= boundOffset) {
        normal = {0, 1};
        viewport.y = boundOffset;
    } else if (viewport.y >= 1 - boundOffset) {
        normal = {0, -1};
        viewport.y = 1 - boundOffset;
    } else {
        return false;
    }
    dir2 = Reflect({dir.x, dir.z}, normal);
    colNormal = normal;
    dir = {dir2.x, 0, dir2.y};
    // Only x or y was changed, so the viewport point still has the depth needed to convert it
    // back.
    platform::Vector3 back = camera.ViewportToWorldPoint(viewport);
    back.y = kHeight;
    transform.SetPosition(back);
    return true;
}

// For d (3, 4) and n (-1, 0), d becomes (0.6, 0.8), the dot is -0.6 and the result (-0.6, 0.8). A
// near-zero d skips the division.
platform::Vector2 ScreenEdgeBounce::Reflect(platform::Vector2 d, platform::Vector2 n) {
    const float length = d.Magnitude();
    if (length > 1e-5f)
        d = d * (1 / length);
    const float dot = d.x * n.x + d.y * n.y;
    return d - n * (2 * dot);
}

}  // namespace tqv
