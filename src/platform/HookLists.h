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
//   destroyed; a component enabled or disabled) marks the lists stale. The next pass rebuilds them
//   by one walk of the tree, unless a pass is walking them: then they stay as they are until the
//   outermost pass ends. A steady frame, with nothing changed, walks only the dense lists.
// - Memory: entries are raw pointers. A component leaving memory nulls its own entries (each
//   component keeps its index in every list), so a pass never reads a freed component; the nulls go
//   at the next build (deferred compaction).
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

    static void MarkStale();
    static bool IsStale();
    // Rebuilds the stale lists unless a pass walks them.
    static void Refresh();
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
    static void Collect(GameObject& object);
    static void Empty(List list);
    static void Append(List list, Component& component);
};

}  // namespace platform
