#pragma once
// Where every UI node of the loaded scenes sits on the screen, in draw order.
//
// Screen space has its origin at the bottom-left corner and y pointing up, in logical pixels.
// Every root canvas (an active, enabled Canvas with no canvas above it) covers the whole screen;
// canvases are drawn by sortingOrder, ties in hierarchy order (scene load order, then depth first),
// and each canvas tree depth first, a parent before its children, siblings in order.
//
// A node's rectangle comes from its RectTransform inside its parent's rectangle:
//   anchor box = parent rect between anchorMin and anchorMax;
//   size       = anchor box size + sizeDelta;
//   pivot      = the point of the anchor box at `pivot`, moved by the anchored position;
//   local scale scales the node around its pivot, and everything below it.
// An object without a RectTransform fills its parent (stretched anchors, no size delta). Rotation
// is not applied: the UI is laid out axis-aligned.
#include <vector>

#include "platform/Math.h"

namespace platform {

class GameObject;

struct UiNode {
    GameObject* object = nullptr;
    int parent = -1;  // index of the parent node; -1 for a root canvas
    Rect rect;        // on the screen
    Vector2 scale{1, 1};
    float alpha = 1;             // product of the enabled CanvasGroup alphas on and above the node
    bool blocksRaycasts = true;  // no enabled CanvasGroup on or above the node turns raycasts off
};

class UiLayout {
public:
    // Every active node of every root canvas, in draw order.
    static std::vector<UiNode> Resolve(Vector2 screenSize);
    // The same into nodes, reusing its storage: a steady frame allocates nothing.
    static void Resolve(Vector2 screenSize, std::vector<UiNode>& nodes);
};

}  // namespace platform
