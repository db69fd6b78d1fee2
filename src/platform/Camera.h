#pragma once
// A camera's projection: orthographic or perspective from its transform (it looks along its forward,
// +Z, with its up as the screen's up), world to screen and viewport points and back, and rays from
// viewport and screen points.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Physics.h"

namespace platform {

class Camera : public Component {
public:
    ~Camera() override;
    // The first enabled camera (in the order they were enabled) in the loaded scenes whose object
    // has the tag "MainCamera"; none when there is none.
    static Camera* main();

    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // Width over height of platform::Screen (1 for an empty screen).
    float aspect() const;

    // Viewport: (0,0) bottom left to (1,1) top right, z the distance along the view direction.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // Screen pixels of Screen's width and height, (0,0) bottom left; z as for the viewport.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray from the near plane through the viewport point (x, y; z unused): from the camera's
    // position outwards for a perspective camera, along the view direction for an orthographic one.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // tan(fieldOfView / 2), kept for the field of view it was taken for.
    float HalfHeightAtUnitDepth() const;
    mutable float tanFieldOfView_ = -1;
    mutable float tanHalfAngle_ = 0;
};

}  // namespace platform
