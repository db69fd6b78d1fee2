#pragma once
// A camera's projection: orthographic or perspective, world to screen and viewport points.
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Camera : public Component {
public:
    // The camera tagged "MainCamera" in the loaded scenes; none when there is none.
    static Camera* main();

    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // Viewport: (0,0) bottom left to (1,1) top right, z the distance along the view direction.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // Screen pixels of Screen's width and height.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
};

}  // namespace platform
