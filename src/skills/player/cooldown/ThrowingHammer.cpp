/*
 * Moves a hammer in a straight line and turns it at screen edges and mobs. Throw sets the start,
 * direction and camera before life begins; Proc then bounces, moves and ages the hammer, in that
 * order. Subclasses hook into the edge bounce and the mob hit, and both find dir already reflected
 * when they add their own step.
 */
#include "skills/player/cooldown/ThrowingHammer.h"

#include <algorithm>

#include "framework/Log.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/PhysicsShapes.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/CooldownLauncher.h"
#include "skills/player/cooldown/ScreenEdgeBounce.h"

namespace tqv {
namespace {

// The point of the collider closest to p; p itself when it lies inside.
platform::Vector3 ClosestPoint(const platform::Collider& collider, const platform::Vector3& p) {
    platform::WorldShape shape;
    collider.ComputeWorldShape(shape);
    if (shape.kind == platform::WorldShape::Kind::Box) {
        const platform::Vector3 local = p - shape.center;
        platform::Vector3 point = shape.center;
        const float half[3] = {shape.half.x, shape.half.y, shape.half.z};
        // The offset is measured along each box axis and cut to the half size: with a half size of
        // 1, an offset of 3 gives 1, while 0.4 stays 0.4, so a point inside comes back unchanged.
        for (int i = 0; i < 3; ++i)
            point = point + shape.axes[i] *
                                std::clamp(platform::Vector3::Dot(local, shape.axes[i]), -half[i], half[i]);
        return point;
    }
    const platform::Vector3 segment = shape.b - shape.a;
    // This is the squared length, which makes t a share of the segment: 1 along a segment of 2
    // gives 2 / 4 = 0.5. Where both ends coincide, t is 0 and the shape acts as a sphere around a.
    const float length = segment.SqrMagnitude();
    const float t =
        length > 0 ? std::clamp(platform::Vector3::Dot(p - shape.a, segment) / length, 0.0f, 1.0f) : 0;
    const platform::Vector3 axis = shape.a + segment * t;
    const platform::Vector3 out = p - axis;
    const float distance = out.Magnitude();
    return distance <= shape.radius ? p : axis + out * (shape.radius / distance);
}

}  // namespace

void ThrowingHammer::Throw(CooldownLauncher* launcher, const platform::Vector3& position,
                           const platform::Vector3& direction) {
    transform().SetPosition(position);
    dir = direction;
    FaceDir();
    mainCam = platform::Camera::main();
    if (!mainCam)
        Log::Error("ThrowingHammer: no main camera; no screen-edge bounce");
    Begin(launcher);
}

void ThrowingHammer::Proc() {
    if (!IsFlying())
        return;
    const float dt = platform::Time::DeltaTime();
    const bool bounced =
        mainCam && ScreenEdgeBounce::Apply(transform(), *mainCam, boundOffset, dir, dir2, colNormal);
    if (bounced)
        FaceDir();
    transform().Translate(dir * (speed * dt));
    StepLife(dt);
    // Comes last, so that a split starts from the moved position with the new direction and the
    // advanced flight time.
    if (bounced)
        OnEdgeBounce();
}

void ThrowingHammer::OnMobHit(platform::Collider& other) {
    platform::Vector3 normal = transform().Position() - ClosestPoint(other, transform().Position());
    // Flattened so that a mob's height cannot tilt the flight up or down.
    normal.y = 0;
    normal = normal.Normalized();
    // Mirrors dir about the contact normal: (1, 0, 0) against (-1, 0, 0) has a dot product of -1
    // and becomes (-1, 0, 0).
    dir = (dir - normal * (2 * platform::Vector3::Dot(dir, normal))).Normalized();
    FaceDir();
}

void ThrowingHammer::FaceDir() {
    // A zero direction defines no rotation, so the hammer keeps the one it has.
    if (dir.SqrMagnitude() > 0)
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
}

}  // namespace tqv
