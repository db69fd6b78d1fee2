/*
 * Hides and tests screens, and supplies plane geometry for them: two overlap tests, one on world
 * corners and one on local positions, and a segment intersection. The geometry helpers keep no
 * state.
 */
#include "framework/UiBase.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace tqv {
namespace {

// Local positions are relative to the parent, so two such rectangles compare meaningfully only
// under the same parent.
platform::Rect LocalPlacedRect(const platform::RectTransform& rect) {
    const platform::Vector3 position = rect.transform().LocalPosition();
    const platform::Rect own = rect.LocalRect();
    return {position.x, position.y, own.width, own.height};
}

}  // namespace

// OnClose runs first, while the object is still active.
void UiBase::Close() {
    OnClose();
    gameObject().SetActive(false);
}

bool UiBase::IsOpend() const {
    return gameObject().ActiveInHierarchy();
}

void UiBase::RemoveClickEvent(platform::Button& button) {
    button.onClick.RemoveAllListeners();
}

platform::Rect UiBase::GetWorldRect(const platform::RectTransform& rect) {
    const platform::Vector3 corner = rect.WorldCorners().front();
    const platform::Rect own = rect.LocalRect();
    return {corner.x, corner.y, own.width, own.height};
}

bool UiBase::CheckForOverlap(const platform::RectTransform& a, const platform::RectTransform& b) {
    return GetWorldRect(a).Overlaps(GetWorldRect(b));
}

bool UiBase::CheckOverlaps(const platform::RectTransform& a, const platform::RectTransform& b) {
    return LocalPlacedRect(a).Overlaps(LocalPlacedRect(b));
}

bool UiBase::Intersects(platform::Vector3 a1, platform::Vector3 a2, platform::Vector3 b1,
                        platform::Vector3 b2, platform::Vector3& intersection) {
    intersection = platform::Vector3::Zero();
    const float rx = a2.x - a1.x, ry = a2.y - a1.y;
    const float sx = b2.x - b1.x, sy = b2.y - b1.y;
    // Zero for parallel segments, also those on one line, and for a zero-length segment; all count
    // as not crossing.
    const float cross = rx * sy - ry * sx;
    if (cross == 0)
        return false;
    const float dx = b1.x - a1.x, dy = b1.y - a1.y;
    // t and u are the fractions along a and b, with end points included. For (0,0)-(4,0) and
    // (1,-1)-(1,1), cross is 8, t 0.25 and u 0.5, giving (1,0).
    const float t = (dx * sy - dy * sx) / cross;
    const float u = (ry * dx - rx * dy) / cross;
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return false;
    intersection = a1 + (a2 - a1) * t;
    return true;
}

}  // namespace tqv
