#pragma once
// Rectangle placement of a UI node inside its parent. The anchored position is the node's local
// position in UI units; the rectangle is sizeDelta wide and high around the pivot.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // The node's own rectangle in its local space (origin at the pivot).
    Rect LocalRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::vector<Vector3> WorldCorners() const;
};

}  // namespace platform
