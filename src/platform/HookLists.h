#pragma once
// The lifecycle's pass lists: the components due a Start, and for each frame hook the components
// whose class overrides it. Engine-internal.
//
// - Order: each list holds its components in update order (scenes in load order, objects depth
//   first, components in order), the order a walk of the tree gives.
// - Membership: a list holds the components that were enabled and active when it was built. A pass
//   re-checks each entry's flags before calling it, so a component disabled or destroyed since then
//   is skipped, and one added since then waits for the next build.
// - Building: any change that can alter membership or order (an object attached, moved, activated,
//   destroyed; a component enabled or disabled) marks the lists stale. The next pass rebuilds its
//   own list, unless a pass is walking the lists: then they stay as they are until the outermost
//   pass ends. A steady frame, with nothing changed, walks only the dense lists.
// - Segments: each child of a scene root keeps the entries of its subtree, in order. A change
//   marks only the segment of the child above it, so a rebuild walks the roots and their children
//   and re-collects only the marked subtrees; the others are copied, without the entries that left
//   the lists since (disabled, destroyed, started).
// - Memory: entries are raw pointers. A component leaving memory nulls its own entries (each
//   component keeps its index in every list), so a pass never reads a freed component; the nulls go
//   at the next build (deferred compaction).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/FrameHooks.h"

namespace platform {

class Component;
class GameObject;

class HookLists {
public:
    enum List : int { kStart = 0, kUpdate, kFixedUpdate, kLateUpdate, kListCount };
    static constexpr List ListOf(FrameHook hook) { return static_cast<List>(static_cast<int>(hook) + 1); }
    static constexpr FrameHook HookOf(List list) {
        return static_cast<FrameHook>(static_cast<int>(list) - 1);
    }

    // A change somewhere in the tree: every segment is collected again.
    static void MarkStale();
    // A change at this object: only the segment holding it is collected again.
    static void MarkStale(const GameObject& where);
    static bool IsStale(List list);
    // Rebuilds the list if it is stale, unless a pass walks the lists.
    static void Refresh(List list);
    // Empties the start list after its pass (unless an outer pass still walks it).
    static void ClearStartList();
    static void Forget(Component& component);
    // Forgets every entry; for Engine::Reset.
    static void Clear();

    // Entries in pass order (null where a component has left memory); valid while a Walk lives.
    static std::span<Component* const> Entries(List list);
    // Held by a pass while it walks a list: the lists are not rebuilt meanwhile.
    class Walk {
    public:
        Walk();
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };

private:
    static void CollectRoot(List list, GameObject& root);
    static void Collect(GameObject& object, struct HookSegment& segment);
    static void AppendSegment(List list, const HookSegment& segment);
    static void Empty(List list);
    static void Append(List list, Component& component);
};

// The entries of one subtree below a scene root, as its last collection found them.
struct HookSegment {
    std::array<std::vector<Component*>, HookLists::kListCount> entries;
    std::uint64_t generation = 0;
    bool dirty = true;
};

}  // namespace platform
