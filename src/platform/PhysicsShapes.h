#pragma once
// World-space geometry of the colliders. Every shape is a core swept by a radius: a sphere is a
// point with a radius, a capsule a segment with a radius, a box an oriented box with radius 0.
// Overlap tests measure the distance between cores; ray casts are exact for each kind.
#include "platform/Math.h"

namespace platform {

struct WorldShape {
    enum class Kind { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    // Sphere: a == b, the centre. Capsule: the segment between the centres of its end caps.
    Vector3 a{}, b{};
    float radius = 0;
    // Box: centre, unit axes and half extents along them.
    Vector3 center{};
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 half{};
};

// Axis-aligned bounds on the XZ plane: x, z and their extents.
struct FlatBox {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    bool Overlaps(const FlatBox& o) const {
        return minX <= o.maxX && o.minX <= maxX && minZ <= o.maxZ && o.minZ <= maxZ;
    }
};

FlatBox FlatBoundsOf(const WorldShape& shape);
// Touching counts as overlapping.
bool ShapesOverlap(const WorldShape& s, const WorldShape& t);

struct ShapeHit {
    float distance = 0;
    Vector3 normal{};
};
// The first entry of a ray (unit direction) into the shape within maxDistance. A ray that starts
// inside the shape does not hit it.
bool RayHitsShape(const Vector3& origin, const Vector3& direction, float maxDistance, const WorldShape& shape,
                  ShapeHit& hit);

}  // namespace platform
