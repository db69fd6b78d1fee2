/*
 * Turns collider components into world-space shapes and passes queries and settings on to the one
 * shared PhysicsWorld. Enabling a collider or body joins it to that world; disabling it, or
 * destroying it while it still holds a slot, takes it out. Each collider type computes its shape
 * from the transform as it stands at the call, with the scale already worked into the sizes.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/PhysicsShapes.h"
#include "platform/PhysicsWorld.h"

namespace platform {
namespace {

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Axes are numbered 0 for x, 1 for y and 2 for z, the same as in Unit. Any other number reads as
// z, so callers must keep the index in range.
float AxisOf(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vector3 Unit(int axis) {
    return axis == 0 ? Vector3::Right() : axis == 1 ? Vector3::Up() : Vector3::Forward();
}

}  // namespace

Collider::~Collider() {
    // Covers a collider destroyed without OnDisable having run; a negative slot means there is
    // nothing to leave.
    if (slot_ >= 0)
        PhysicsWorld::Instance().Leave(*this, false);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Join(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Leave(*this, true);
}

Rect Collider::FlatBounds() const {
    WorldShape shape;
    ComputeWorldShape(shape);
    const FlatBox box = FlatBoundsOf(shape);
    // The rectangle is the view from above: its y and height hold world z. Bounds of x 1 to 3 and
    // z -2 to 4 give {1, -2, 2, 6}.
    return {box.minX, box.minZ, box.maxX - box.minX, box.maxZ - box.minZ};
}

Rigidbody* Collider::attachedRigidbody() const {
    return PhysicsWorld::Instance().BodyOf(*this);
}

void SphereCollider::ComputeWorldShape(WorldShape& shape) const {
    const Transform& t = transform();
    const Vector3 s = t.LossyScale();
    shape.kind = WorldShape::Kind::Sphere;
    // Both end points coincide, which makes the sphere a capsule without length.
    shape.a = shape.b = t.TransformPoint(center);
    // A sphere stays round under uneven scale by taking the largest factor: radius 0.5 with scale
    // (1, -3, 2) becomes 1.5.
    shape.radius = radius * std::max(std::fabs(s.x), MaxAbs(s.y, s.z));
}

void BoxCollider::ComputeWorldShape(WorldShape& shape) const {
    const Transform& t = transform();
    const Quaternion q = t.Rotation();
    const Vector3 s = t.LossyScale();
    shape.kind = WorldShape::Kind::Box;
    shape.center = t.TransformPoint(center);
    // The axes carry the rotation only and keep unit length; the scale goes into the half sizes
    // instead.
    for (int i = 0; i < 3; ++i)
        shape.axes[i] = q * Unit(i);
    // The absolute value keeps mirrored objects from getting negative extents: size (2, 1, 4) with
    // scale (-1, 2, 1) gives halves (1, 1, 2).
    shape.half = {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2, std::fabs(size.z * s.z) / 2};
    shape.radius = 0;
}

void CapsuleCollider::ComputeWorldShape(WorldShape& shape) const {
    const Transform& t = transform();
    const Vector3 s = t.LossyScale();
    // A direction outside 0 to 2 falls back to the y axis.
    const int axis = direction >= 0 && direction <= 2 ? direction : 1;
    const float along = std::fabs(AxisOf(s, axis));
    // The remainder wraps round to the two other axes: for z (2) they are 0 and 1. The larger of
    // their scales widens the capsule.
    const float across = MaxAbs(AxisOf(s, (axis + 1) % 3), AxisOf(s, (axis + 2) % 3));
    shape.kind = WorldShape::Kind::Capsule;
    shape.radius = radius * across;
    const Vector3 c = t.TransformPoint(center);
    const Vector3 dir = t.Rotation() * Unit(axis);
    // The height includes both round caps, so the radius comes off each half: height 2 and radius
    // 0.5 leave 0.5 to either side of the centre. A capsule shorter than its caps is clamped to 0
    // and becomes a sphere.
    const float halfSegment = std::max(height * along / 2 - shape.radius, 0.0f);
    shape.a = c - dir * halfSegment;
    shape.b = c + dir * halfSegment;
}

Rigidbody::~Rigidbody() {
    if (slot_ >= 0)
        PhysicsWorld::Instance().Leave(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Join(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().Leave(*this);
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Without a slot in the world the transform moves at once. Otherwise the target is only
    // stored, so the transform still reads the old position after this call, and a second call
    // before the move is taken up replaces the first.
    if (slot_ < 0) {
        transform().SetPosition(position);
        return;
    }
    pendingPosition_ = position;
    hasPendingMove_ = true;
}

std::string RaycastHit::ColliderName() const {
    return collider ? collider->gameObject().Name() : std::string();
}

void Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                            int layerMask, bool queryTriggers) {
    PhysicsWorld::Instance().OverlapSphere(center, radius, results, layerMask, queryTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask, bool queryTriggers) {
    return Raycast(Ray{origin, direction}, maxDistance, hit, layerMask, queryTriggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask, bool queryTriggers) {
    // The result goes through a local, so the caller's hit keeps its old value when nothing is
    // struck.
    RaycastHit nearest;
    if (!PhysicsWorld::Instance().Raycast(ray, maxDistance, &nearest, nullptr, layerMask, queryTriggers))
        return false;
    hit = nearest;
    return true;
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits, int layerMask,
                         bool queryTriggers) {
    hits.clear();
    PhysicsWorld::Instance().Raycast(ray, maxDistance, nullptr, &hits, layerMask, queryTriggers);
    // Nearest first. Hits at equal distance come in no fixed order, since this sort is not stable.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Instance().SetIgnore(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Instance().Ignored(a, b);
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Instance().Gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Instance().SetGravity(gravity);
}

void Physics::SetCellSize(float size) {
    PhysicsWorld::Instance().SetCellSize(size);
}

float Physics::CellSize() {
    return PhysicsWorld::Instance().CellSize();
}

void Physics::SyncTransforms() {
    PhysicsWorld::Instance().Rebuild();
}

}  // namespace platform
