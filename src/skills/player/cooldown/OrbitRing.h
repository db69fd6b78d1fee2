#pragma once
// Placement of the objects that orbit the character: a ring slot behind the centre turned by its
// angle, and one orbit step that follows the centre and turns about the up axis through it.
#include "platform/Math.h"
#include "platform/Transform.h"

namespace tqv::OrbitRing {

// Puts the object Range behind the centre along world z, then turns it about the world up axis
// through the centre by `degrees`; returns its offset from the centre.
inline platform::Vector3 Place(platform::Transform& object, const platform::Vector3& centre, float range,
                               float degrees) {
    const platform::Quaternion turn = platform::Quaternion::AngleAxis(degrees, platform::Vector3::Up());
    const platform::Vector3 offset = turn * (platform::Vector3{0, 0, -1} * range);
    object.SetPosition(centre + offset);
    object.SetRotation(turn * object.Rotation());
    return offset;
}

// Follows the centre with the kept offset, turns position and facing by `degrees` about the up
// axis through it; returns the new offset.
inline platform::Vector3 Step(platform::Transform& object, const platform::Vector3& centre,
                              const platform::Vector3& offset, float degrees) {
    const platform::Quaternion turn = platform::Quaternion::AngleAxis(degrees, platform::Vector3::Up());
    const platform::Vector3 turned = turn * offset;
    object.SetPosition(centre + turned);
    object.SetRotation(turn * object.Rotation());
    return turned;
}

}  // namespace tqv::OrbitRing
