/*
 * Finds the node a point hits by walking the draw-ordered list, then climbs parent indices from
 * that node to the component wanted. SelectableAt and ScrollListAt both start from TopmostTarget,
 * so they agree on what is on top.
 */
#include "platform/UiRaycast.h"

#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/ScrollList.h"
#include "platform/Selectable.h"

namespace platform {
namespace {

// The right and top edges are left out: a rect from 0, 10 wide, holds 0 but not 10, so two
// touching rects do not both claim the shared edge.
bool Contains(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

template <typename T>
T* EnabledComponent(const GameObject& object) {
    for (T* component : object.GetComponents<T>())
        if (component->Enabled())
            return component;
    return nullptr;
}

// Once an object has a Graphic, its Selectable no longer counts here: with raycastTarget off on
// all its graphics, the hit passes to nodes below.
bool IsRaycastTarget(const GameObject& object) {
    std::vector<Graphic*> graphics = object.GetComponents<Graphic>();
    if (graphics.empty())
        return EnabledComponent<Selectable>(object) != nullptr;
    for (Graphic* graphic : graphics)
        if (graphic->Enabled() && graphic->raycastTarget)
            return true;
    return false;
}

// Nearest enabled T from the node up through its parent nodes.
template <typename T>
T* NearestAbove(const std::vector<UiNode>& nodes, int index) {
    for (int i = index; i >= 0; i = nodes[i].parent)
        if (T* component = EnabledComponent<T>(*nodes[i].object))
            return component;
    return nullptr;
}

}  // namespace

int UiRaycast::TopmostTarget(const std::vector<UiNode>& nodes, Vector2 point) {
    // Later nodes are drawn over earlier ones, so the first match from the back is the topmost.
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
        const UiNode& node = nodes[i];
        if (node.blocksRaycasts && Contains(node.rect, point) && IsRaycastTarget(*node.object))
            return i;
    }
    return -1;
}

Selectable* UiRaycast::SelectableAt(const std::vector<UiNode>& nodes, Vector2 point) {
    int hit = TopmostTarget(nodes, point);
    if (hit < 0)
        return nullptr;
    Selectable* selectable = NearestAbove<Selectable>(nodes, hit);
    return selectable && selectable->IsInteractable() ? selectable : nullptr;
}

ScrollList* UiRaycast::ScrollListAt(const std::vector<UiNode>& nodes, Vector2 point) {
    int hit = TopmostTarget(nodes, point);
    return hit < 0 ? nullptr : NearestAbove<ScrollList>(nodes, hit);
}

}  // namespace platform
