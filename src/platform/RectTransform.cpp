/*
 * Derives a UI rectangle from pivot and sizeDelta and keeps its position in the Transform, so both
 * views of the position always agree.
 */
#include "platform/RectTransform.h"

#include "platform/Transform.h"

namespace platform {

Vector3 RectTransform::AnchoredPosition3D() const {
    return transform().LocalPosition();
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    transform().SetLocalPosition(p);
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 p = AnchoredPosition3D();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Carries the current z over, so a 2D move keeps the depth.
    SetAnchoredPosition3D({p.x, p.y, AnchoredPosition3D().z});
}

Rect RectTransform::LocalRect() const {
    // With pivot 0.5, 0.5 and size 100 by 100 the rectangle starts at -50, -50.
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

std::vector<Vector3> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    const Transform& t = transform();
    return {
        t.TransformPoint({r.x, r.y, 0}),
        t.TransformPoint({r.x, r.y + r.height, 0}),
        t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
        t.TransformPoint({r.x + r.width, r.y, 0}),
    };
}

}  // namespace platform
