/*
 * Answers overlap and ray questions about single shapes in world space, with no state kept between
 * calls. Overlap tests compare the squared distance between two cores with the squared sum of
 * their radii, while two boxes go through a separating-axis test instead. Ray tests first reject
 * an origin inside the shape, then solve for the entry point by kind. Directions of rays must have
 * unit length, because the solved parameters are used as distances. The flat bounds give the broad
 * phase a cheap XZ rectangle to sort shapes by.
 */
#include "platform/PhysicsShapes.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Compared with squared lengths as well as plain ones: a segment whose squared length is at most
// 1e-6, about 0.001 units, counts as a point in the distance tests.
constexpr float kEpsilon = 1e-6f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Squared distance between segments p1q1 and p2q2 (either may be a point).
float SegmentSegmentDistanceSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    // The squared distance is minimised over s on the first segment and t on the second, both kept
    // in 0 to 1. The early branches keep a zero-length segment from being divided by.
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0;
    float t = 0;
    if (a <= kEpsilon && e <= kEpsilon)
        return r.SqrMagnitude();
    if (a <= kEpsilon) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kEpsilon) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // The denominator falls to zero for parallel segments, where many pairs are equally
            // near, so s starts at 0 and t follows from it.
            s = denom > kEpsilon ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves its segment it is pinned to that end and s is solved again for it.
            // From (0,0,0)-(2,0,0) to (3,1,0)-(3,5,0), t comes out as -0.25, becomes 0, and s
            // clamps to 1, giving a squared distance of 2.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// Sums the squared overshoot along the box's own axes; inside or on the surface it is 0. With half
// extents of 1, a point at 3, 0.5 and -2 along the axes overshoots by 2, 0 and 1, so the result is
// 5.
float PointBoxDistanceSq(Vector3 p, const WorldShape& box) {
    const Vector3 d = p - box.center;
    const float half[3] = {box.half.x, box.half.y, box.half.z};
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        const float excess = std::max(std::fabs(Vector3::Dot(d, box.axes[i])) - half[i], 0.0f);
        sum += excess * excess;
    }
    return sum;
}

// Entry and exit parameters of the line o + d t through the box's slabs; false when it misses.
bool ClipToBox(Vector3 o, Vector3 d, const WorldShape& box, float& tEnter, float& tExit, int& enterAxis) {
    // The parameters count in lengths of d, which need not be a unit vector: SegmentBoxDistanceSq
    // passes b - a so that 0 to 1 spans the segment. tEnter is negative when the origin is already
    // past the entry.
    const float half[3] = {box.half.x, box.half.y, box.half.z};
    const Vector3 rel = o - box.center;
    tEnter = -INFINITY;
    tExit = INFINITY;
    enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const float origin = Vector3::Dot(rel, box.axes[i]);
        const float dir = Vector3::Dot(d, box.axes[i]);
        // A line parallel to a slab never crosses its planes, and dividing by dir would blow up.
        // It misses if it runs outside the slab; otherwise this axis puts no limit on it.
        if (std::fabs(dir) < kEpsilon) {
            if (std::fabs(origin) > half[i])
                return false;
            continue;
        }
        float t1 = (-half[i] - origin) / dir;
        float t2 = (half[i] - origin) / dir;
        if (t1 > t2)
            std::swap(t1, t2);
        // The box is entered when the last slab is entered, so the axis that raised tEnter last
        // names the entry face.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit)
            return false;
    }
    return true;
}

// Squared distance from the segment ab to the box: zero when they cross, else the minimum of a convex
// function of the segment parameter, found by golden-section search.
float SegmentBoxDistanceSq(Vector3 a, Vector3 b, const WorldShape& box) {
    const Vector3 d = b - a;
    if (d.SqrMagnitude() <= kEpsilon)
        return PointBoxDistanceSq(a, box);
    float tEnter = 0;
    float tExit = 0;
    int axis = 0;
    // The line's stretch inside the box must also meet 0 to 1, or the crossing lies beyond the
    // segment's ends.
    if (ClipToBox(a, d, box, tEnter, tExit, axis) && tEnter <= 1 && tExit >= 0)
        return 0;
    // This ratio lets one of the two inner samples serve again after each cut, so a pass costs one
    // new distance. The samples start near 0.382 and 0.618; 32 passes shrink the interval to about
    // 2e-7.
    constexpr float kGolden = 0.618034f;
    float lo = 0;
    float hi = 1;
    float x1 = hi - kGolden * (hi - lo);
    float x2 = lo + kGolden * (hi - lo);
    float f1 = PointBoxDistanceSq(a + d * x1, box);
    float f2 = PointBoxDistanceSq(a + d * x2, box);
    for (int i = 0; i < 32; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = PointBoxDistanceSq(a + d * x1, box);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = PointBoxDistanceSq(a + d * x2, box);
        }
    }
    // The search only closes in on 0 or 1 without sampling them, so the ends are measured as well.
    return std::min({f1, f2, PointBoxDistanceSq(a, box), PointBoxDistanceSq(b, box)});
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const WorldShape& s, const WorldShape& t) {
    const float ha[3] = {s.half.x, s.half.y, s.half.z};
    const float hb[3] = {t.half.x, t.half.y, t.half.z};
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(s.axes[i], t.axes[j]);
            // Nearly parallel edges give a cross product close to zero, where rounding could look
            // like a gap. The small addition keeps such an axis from separating the boxes.
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    const Vector3 d = t.center - s.center;
    const float tr[3] = {Vector3::Dot(d, s.axes[0]), Vector3::Dot(d, s.axes[1]), Vector3::Dot(d, s.axes[2])};
    for (int i = 0; i < 3; ++i) {
        // The boxes are apart if their centre distance along an axis exceeds the sum of both
        // projected half widths. Aligned cubes with halves of 0.5 and centres 1.2 apart on x fail
        // here, as 1.2 is more than 1.
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(tr[i]) > ha[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        if (std::fabs(tr[0] * r[0][j] + tr[1] * r[1][j] + tr[2] * r[2][j]) > ra + hb[j])
            return false;
    }
    // The nine axes made from one edge of each box catch boxes that pass edge to edge, which no
    // face axis separates.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::fabs(tr[i2] * r[i1][j] - tr[i1] * r[i2][j]) > ra + rb)
                return false;
        }
    }
    return true;
}

// Solves the quadratic for a unit d. From 5 units before the centre of a sphere of radius 1, b is
// -5, c is 24 and disc is 1, so t is 4.
bool RayHitsSphere(Vector3 o, Vector3 d, Vector3 center, float radius, float& t) {
    const Vector3 m = o - center;
    const float b = Vector3::Dot(m, d);
    const float c = m.SqrMagnitude() - radius * radius;
    if (c > 0 && b > 0)
        return false;
    const float disc = b * b - c;
    if (disc < 0)
        return false;
    t = std::max(-b - std::sqrt(disc), 0.0f);
    return true;
}

// The nearest entry among the cylinder side and both end spheres is the capsule's entry. A sphere
// has no length, so just the end tests apply, and the second cannot replace an equal first.
bool RayHitsCapsule(Vector3 o, Vector3 d, const WorldShape& s, ShapeHit& hit) {
    float best = INFINITY;
    Vector3 bestNormal{};
    auto consider = [&](float t, Vector3 axisPoint) {
        if (t < best) {
            best = t;
            bestNormal = (o + d * t - axisPoint).Normalized();
        }
    };
    const Vector3 ab = s.b - s.a;
    const float length = ab.Magnitude();
    if (length > kEpsilon) {
        const Vector3 axis = ab / length;
        const Vector3 dPerp = d - axis * Vector3::Dot(d, axis);
        const Vector3 ao = o - s.a;
        const Vector3 aoPerp = ao - axis * Vector3::Dot(ao, axis);
        const float qa = dPerp.SqrMagnitude();
        const float qb = 2 * Vector3::Dot(dPerp, aoPerp);
        const float qc = aoPerp.SqrMagnitude() - s.radius * s.radius;
        const float disc = qb * qb - 4 * qa * qc;
        // A ray along the axis has no perpendicular part to solve for; it can enter through an end
        // sphere alone.
        if (qa > kEpsilon && disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / (2 * qa);
            const float along = Vector3::Dot(o + d * t - s.a, axis);
            if (t >= 0 && along >= 0 && along <= length)
                consider(t, s.a + axis * along);
        }
    }
    float t = 0;
    if (RayHitsSphere(o, d, s.a, s.radius, t))
        consider(t, s.a);
    if (RayHitsSphere(o, d, s.b, s.radius, t))
        consider(t, s.b);
    if (best == INFINITY)
        return false;
    hit.distance = best;
    hit.normal = bestNormal;
    return true;
}

bool RayHitsBox(Vector3 o, Vector3 d, const WorldShape& box, ShapeHit& hit) {
    float tEnter = 0;
    float tExit = 0;
    int axis = -1;
    // A negative exit puts the whole box behind the origin.
    if (!ClipToBox(o, d, box, tEnter, tExit, axis) || tExit < 0 || axis < 0)
        return false;
    hit.distance = std::max(tEnter, 0.0f);
    const float dir = Vector3::Dot(d, box.axes[axis]);
    // The normal faces back along the ray, whichever way the box axis points.
    hit.normal = dir > 0 ? -box.axes[axis] : box.axes[axis];
    return true;
}

// A point on a box's surface counts as inside, while for round shapes the surface counts as
// outside.
bool ContainsPoint(const WorldShape& s, Vector3 p) {
    if (s.kind == WorldShape::Kind::Box)
        return PointBoxDistanceSq(p, s) <= 0;
    return SegmentSegmentDistanceSq(p, p, s.a, s.b) < s.radius * s.radius;
}

}  // namespace

FlatBox FlatBoundsOf(const WorldShape& shape) {
    if (shape.kind == WorldShape::Kind::Box) {
        // Each box axis adds its shadow on x. A box with half extents 1, 1, 2 turned 45 degrees
        // about y reaches about 2.12 to either side.
        const float ex = std::fabs(shape.axes[0].x) * shape.half.x +
                         std::fabs(shape.axes[1].x) * shape.half.y +
                         std::fabs(shape.axes[2].x) * shape.half.z;
        const float ez = std::fabs(shape.axes[0].z) * shape.half.x +
                         std::fabs(shape.axes[1].z) * shape.half.y +
                         std::fabs(shape.axes[2].z) * shape.half.z;
        return {shape.center.x - ex, shape.center.z - ez, shape.center.x + ex, shape.center.z + ez};
    }
    return {std::min(shape.a.x, shape.b.x) - shape.radius, std::min(shape.a.z, shape.b.z) - shape.radius,
            std::max(shape.a.x, shape.b.x) + shape.radius, std::max(shape.a.z, shape.b.z) + shape.radius};
}

bool ShapesOverlap(const WorldShape& s, const WorldShape& t) {
    using Kind = WorldShape::Kind;
    if (s.kind == Kind::Box && t.kind == Kind::Box)
        return BoxesOverlap(s, t);
    // The box goes last, so the same helper serves both argument orders; the box itself adds no
    // radius.
    if (s.kind == Kind::Box)
        return SegmentBoxDistanceSq(t.a, t.b, s) <= t.radius * t.radius;
    if (t.kind == Kind::Box)
        return SegmentBoxDistanceSq(s.a, s.b, t) <= s.radius * s.radius;
    const float reach = s.radius + t.radius;
    return SegmentSegmentDistanceSq(s.a, s.b, t.a, t.b) <= reach * reach;
}

bool RayHitsShape(const Vector3& origin, const Vector3& direction, float maxDistance, const WorldShape& shape,
                  ShapeHit& hit) {
    if (ContainsPoint(shape, origin))
        return false;
    bool hitIt = shape.kind == WorldShape::Kind::Box ? RayHitsBox(origin, direction, shape, hit)
                                                     : RayHitsCapsule(origin, direction, shape, hit);
    // The hit is filled in before the range is checked, so its contents mean something only when
    // this returns true.
    return hitIt && hit.distance <= maxDistance;
}

}  // namespace platform
