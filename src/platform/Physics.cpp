#include "platform/Physics.h"

#include "platform/GameObject.h"

namespace platform {

Rect SphereCollider::FlatBounds() const {
    return {};
}
Rect BoxCollider::FlatBounds() const {
    return {};
}
Rect CapsuleCollider::FlatBounds() const {
    return {};
}
void Rigidbody::MovePosition(const Vector3& position) {
    transform().SetPosition(position);
}
std::string RaycastHit::ColliderName() const {
    return collider ? collider->gameObject().Name() : std::string();
}
void Physics::OverlapSphere(const Vector3&, float, std::vector<Collider*>& results, int) {
    results.clear();
}
bool Physics::Raycast(const Vector3&, const Vector3&, float, RaycastHit&, int) {
    return false;
}

}  // namespace platform
