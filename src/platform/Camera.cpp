/*
 * Converts points between world, viewport and screen space, and keeps the static list from which
 * main() picks a camera. Both directions share the same half extents: orthographicSize, or
 * tan(fieldOfView / 2) times the depth for perspective, with the width taken from aspect(). The
 * screen variants rescale by pixels and hand over to the viewport ones, and rays are built from
 * points that ViewportToWorldPoint returns.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace platform {
namespace {

// Points closer than this to the camera plane project as if they were this far.
constexpr float kMinDepth = 1e-6f;

// Enabled cameras, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) {
    std::erase(EnabledCameras(), camera);
}

// Keeps the sign, so a point just behind the camera stays on that side: -1e-9 becomes -1e-6, while
// 0 becomes +1e-6.
float SafeDepth(float z) {
    if (std::fabs(z) >= kMinDepth)
        return z;
    return z < 0 ? -kMinDepth : kMinDepth;
}

}  // namespace

Camera::~Camera() {
    // The list holds raw pointers, so a camera must leave it before its memory goes.
    Forget(this);
}

void Camera::OnEnable() {
    // Removing first keeps one entry per camera and moves a re-enabled one to the end.
    Forget(this);
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras()) {
        if (!camera->IsAlive() || !camera->IsActiveAndEnabled() ||
            !camera->gameObject().CompareTag("MainCamera"))
            continue;
        const Scene* scene = camera->gameObject().GetScene();
        if (scene && scene->IsLoaded())
            return camera;
    }
    return nullptr;
}

float Camera::aspect() const {
    return Screen::Width() > 0 && Screen::Height() > 0
               ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height())
               : 1.0f;
}

float Camera::HalfHeightAtUnitDepth() const {
    // The cached angle starts at -1, so the first call with an ordinary field of view computes the
    // tangent.
    if (fieldOfView != tanFieldOfView_) {
        tanFieldOfView_ = fieldOfView;
        tanHalfAngle_ = std::tan(fieldOfView * kDeg2Rad / 2);
    }
    return tanHalfAngle_;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    float halfHeight = orthographicSize;
    float depthScale = 1;
    if (!orthographic) {
        halfHeight = HalfHeightAtUnitDepth();
        depthScale = SafeDepth(local.z);
    }
    const float halfWidth = halfHeight * aspect();
    // With orthographicSize 5 and aspect 2, halfWidth is 10, so local.x = 5 gives 0.5 + 0.5 * 5 /
    // 10 = 0.75. The returned z is the true depth, not the clamped one.
    return {0.5f + 0.5f * local.x / (depthScale * halfWidth),
            0.5f + 0.5f * local.y / (depthScale * halfHeight), local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float halfHeight = orthographicSize;
    float depthScale = 1;
    if (!orthographic) {
        halfHeight = HalfHeightAtUnitDepth();
        // Depth is used as given: at z = 0 every perspective viewport point lands on the camera's
        // position.
        depthScale = viewport.z;
    }
    const float halfWidth = halfHeight * aspect();
    const Vector3 local{(2 * viewport.x - 1) * halfWidth * depthScale,
                        (2 * viewport.y - 1) * halfHeight * depthScale, viewport.z};
    const Transform& t = transform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // At least 1, so an empty screen does not divide by zero.
    const float w = static_cast<float>(std::max(Screen::Width(), 1));
    const float h = static_cast<float>(std::max(Screen::Height(), 1));
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic)
        return {onNear, transform().Forward().Normalized()};
    // Any depth above zero gives the same direction; 1 keeps it defined even when nearClipPlane is
    // 0.
    const Vector3 atUnitDepth = ViewportToWorldPoint({viewport.x, viewport.y, 1});
    return {onNear, (atUnitDepth - transform().Position()).Normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const float w = static_cast<float>(std::max(Screen::Width(), 1));
    const float h = static_cast<float>(std::max(Screen::Height(), 1));
    return ViewportPointToRay({screen.x / w, screen.y / h, 0});
}

}  // namespace platform
