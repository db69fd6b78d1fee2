#include "platform/UiLayout.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"

namespace platform {
namespace {

// A node's own space: its rectangle around the pivot, and how that space maps onto the screen.
struct Frame {
    Vector2 origin;  // the pivot on the screen
    Vector2 scale{1, 1};
    Rect local;
};

struct Placement {
    Vector2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f};
    Vector2 sizeDelta{0, 0};
};

Placement PlacementOf(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect)
        return {};
    return {rect->anchorMin, rect->anchorMax, rect->pivot, rect->sizeDelta};
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Frame ChildFrame(const Frame& parent, const GameObject& child) {
    Placement p = PlacementOf(child);
    Vector2 corner{parent.local.x, parent.local.y};
    Vector2 extent{parent.local.width, parent.local.height};
    Vector2 anchorLow = Lerp(corner, corner + extent, p.anchorMin);
    Vector2 anchorHigh = Lerp(corner, corner + extent, p.anchorMax);
    Vector2 size = anchorHigh - anchorLow + p.sizeDelta;
    Vector3 position = child.transform().LocalPosition();
    Vector2 pivot = Lerp(anchorLow, anchorHigh, p.pivot) + Vector2{position.x, position.y};
    Vector3 localScale = child.transform().LocalScale();

    Frame frame;
    frame.origin = {parent.origin.x + parent.scale.x * pivot.x, parent.origin.y + parent.scale.y * pivot.y};
    frame.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    frame.local = {-p.pivot.x * size.x, -p.pivot.y * size.y, size.x, size.y};
    return frame;
}

// A mirrored (negative) scale still gives a rectangle with a positive size.
Rect ScreenRect(const Frame& frame) {
    float x0 = frame.origin.x + frame.scale.x * frame.local.x;
    float x1 = frame.origin.x + frame.scale.x * (frame.local.x + frame.local.width);
    float y0 = frame.origin.y + frame.scale.y * frame.local.y;
    float y1 = frame.origin.y + frame.scale.y * (frame.local.y + frame.local.height);
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

bool IsShown(const GameObject& object) {
    return object.IsAlive() && object.ActiveSelf();
}

// Visits the live components of the object that are a T, without building a list.
template <typename T, typename Visit>
void ForEach(const GameObject& object, Visit&& visit) {
    for (const auto& component : object.Components())
        if (auto* t = dynamic_cast<T*>(component.get()); t && component->IsAlive())
            visit(*t);
}

Canvas* EnabledCanvas(const GameObject& object) {
    Canvas* enabled = nullptr;
    ForEach<Canvas>(object, [&](Canvas& canvas) {
        if (!enabled && canvas.Enabled())
            enabled = &canvas;
    });
    return enabled;
}

// Root canvases by sortingOrder, ties in hierarchy order; a canvas below another one belongs to
// the outer tree. Inserting in order keeps the ties stable without std::stable_sort's buffer.
void CollectRootCanvases(GameObject& object, std::vector<Canvas*>& canvases) {
    if (!IsShown(object))
        return;
    if (Canvas* canvas = EnabledCanvas(object)) {
        auto after = std::upper_bound(canvases.begin(), canvases.end(), canvas->sortingOrder,
                                      [](int order, const Canvas* c) { return order < c->sortingOrder; });
        canvases.insert(after, canvas);
        return;
    }
    for (Transform* child : object.transform().Children())
        CollectRootCanvases(child->gameObject(), canvases);
}

void ApplyCanvasGroups(const GameObject& object, UiNode& node) {
    ForEach<CanvasGroup>(object, [&](const CanvasGroup& group) {
        if (!group.Enabled())
            return;
        node.alpha *= group.alpha;
        node.blocksRaycasts = node.blocksRaycasts && group.blocksRaycasts;
    });
}

// The node takes over its parent's alpha and raycast switch; the root canvas starts from none.
void AddTree(GameObject& object, const Frame& frame, UiNode node, std::vector<UiNode>& nodes) {
    node.object = &object;
    node.rect = ScreenRect(frame);
    node.scale = frame.scale;
    ApplyCanvasGroups(object, node);
    int index = static_cast<int>(nodes.size());
    nodes.push_back(node);
    UiNode inherited;
    inherited.parent = index;
    inherited.alpha = node.alpha;
    inherited.blocksRaycasts = node.blocksRaycasts;
    for (Transform* child : object.transform().Children()) {
        GameObject& c = child->gameObject();
        if (IsShown(c))
            AddTree(c, ChildFrame(frame, c), inherited, nodes);
    }
}

}  // namespace

std::vector<UiNode> UiLayout::Resolve(Vector2 screenSize) {
    std::vector<UiNode> nodes;
    Resolve(screenSize, nodes);
    return nodes;
}

void UiLayout::Resolve(Vector2 screenSize, std::vector<UiNode>& nodes) {
    // Main thread only; kept for its storage.
    static std::vector<Canvas*> canvases;
    canvases.clear();
    SceneList::ForEachLoaded([](Scene& scene) {
        scene.ForEachRoot([](GameObject& root) { CollectRootCanvases(root, canvases); });
    });

    nodes.clear();
    Frame screen{{0, 0}, {1, 1}, {0, 0, screenSize.x, screenSize.y}};
    for (Canvas* canvas : canvases)
        AddTree(canvas->gameObject(), screen, UiNode{}, nodes);
}

}  // namespace platform
