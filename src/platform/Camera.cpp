#include "platform/Camera.h"

namespace platform {

Camera* Camera::main() {
    return nullptr;
}
Vector3 Camera::WorldToViewportPoint(const Vector3&) const {
    return {};
}
Vector3 Camera::WorldToScreenPoint(const Vector3&) const {
    return {};
}
Vector3 Camera::ViewportToWorldPoint(const Vector3&) const {
    return {};
}
Vector3 Camera::ScreenToWorldPoint(const Vector3&) const {
    return {};
}

}  // namespace platform
