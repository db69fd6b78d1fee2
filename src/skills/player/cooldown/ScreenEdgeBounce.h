#pragma once
// The screen-edge bounce of the projectiles that stay on screen: before it moves, a projectile
// whose viewport position lies within the margin of an edge is reflected off that edge and put back
// on the margin at height 0.5. At most one edge per frame, tested left, right, bottom, top. Viewport
// x runs with world x and viewport y with world z (the camera looks down on the play field).
#include "platform/Math.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace tqv {

class ScreenEdgeBounce {
public:
    static constexpr float kHeight = 0.5f;

    // True when the projectile bounced: dir2 is the reflected flat direction, colNormal the edge's
    // normal, dir (dir2.x, 0, dir2.y), and the transform sits on the margin.
    static bool Apply(platform::Transform& transform, const platform::Camera& camera, float boundOffset,
                      platform::Vector3& dir, platform::Vector2& dir2, platform::Vector2& colNormal);
    // d − 2(d·n)n of the normalised d.
    static platform::Vector2 Reflect(platform::Vector2 d, platform::Vector2 n);
};

}  // namespace tqv
