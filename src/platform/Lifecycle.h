#pragma once
// Lifecycle calls of components and deferred destruction. Engine-internal.
//
// - A component is "live" when it is alive and its object is active in a scene (not a prototype).
//   Becoming live runs Awake once, then OnEnable when enabled; leaving runs OnDisable and stops
//   the component's routines.
// - Destroy marks the object, its subtree and their components at once (handles read none), and
//   queues it; the end of the frame runs OnDisable/OnDestroy and detaches it.
// - Nothing is freed while anything iterates: detached objects go to a graveyard that is emptied
//   at the end of the frame.
// - Per-frame passes walk the hook lists (HookLists.h): one dense list per hook, holding only the
//   components whose class overrides it, so an idle component (a widget, a collider) costs nothing
//   per frame. Each entry is re-checked before it is called, so hooks may create, move or destroy
//   anything; what they add joins the lists at the next pass.
#include <memory>

namespace platform {

class Component;
class GameObject;
class Object;

class Lifecycle {
public:
    static bool IsLive(const GameObject& object);
    // Brings one component's calls in line with its state (Awake, OnEnable or OnDisable).
    static void RefreshComponent(Component& component);
    // The same for every component of the subtree.
    static void RefreshActivation(GameObject& root);

    static void RequestDestroy(Object& object);
    static void DestroyNow(Object& object);
    // Drops a subtree without lifecycle calls; the last resort of a teardown that never ends.
    static void Discard(GameObject& root);
    static void ProcessDestroyQueue();
    static void FreeGraveyard();

    // Per-frame passes over the loaded scenes.
    static void RunStart();
    static void RunUpdate();
    static void RunFixedUpdate();
    static void RunLateUpdate();

    // Takes a component that leaves memory off the pass lists.
    static void Forget(Component& component);

    // Forgets queued destruction and frees the graveyard; for Engine::Reset.
    static void Clear();

private:
    // Started, enabled on a live object and not destroyed: due its per-frame hooks.
    static bool Updating(const Component& component);
    static void Finalize(GameObject& root);
    static void Finalize(Component& component);
    static void Bury(std::shared_ptr<Object> object);
};

}  // namespace platform
