#pragma once
// What the pointer hits on the laid-out UI. The topmost raycast target under the point takes the
// hit: a node whose enabled Graphic has raycastTarget on, or an enabled Selectable without a
// Graphic of its own, and no CanvasGroup on or above it turning raycasts off. The hit then goes to
// the nearest enabled Selectable on that node or above it; when that one is not interactable the
// hit is still taken, so a locked button or a blocked popup never lets a click through to what lies
// beneath.
#include <vector>

#include "platform/Math.h"
#include "platform/UiLayout.h"

namespace platform {

class ScrollList;
class Selectable;

class UiRaycast {
public:
    // Index of the node that takes a hit at the point, or -1.
    static int TopmostTarget(const std::vector<UiNode>& nodes, Vector2 point);
    // The selectable a press at the point acts on, or none.
    static Selectable* SelectableAt(const std::vector<UiNode>& nodes, Vector2 point);
    // The enabled scroll list on or above the node hit at the point, or none.
    static ScrollList* ScrollListAt(const std::vector<UiNode>& nodes, Vector2 point);
};

}  // namespace platform
