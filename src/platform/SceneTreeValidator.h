#pragma once
// Checks the scene tree and the lifecycle's bookkeeping in the test build (TQV_ASSERTS); a failed
// check is a TQV_ASSERT. Engine-internal: the hook lists run it after every rebuild, that is after
// each batch of structural changes. Without TQV_ASSERTS it does nothing.
//
// - Links: every root names its scene and has no parent; every child points back at its parent,
//   is owned by it and names no scene; every component points back at its object.
// - Flags: a component that is alive has had OnEnable exactly when it is enabled on a live object,
//   and Awake before that; nothing finalized is still in a scene.
// - Lists: every enabled live component is on the list of each hook its class overrides, exactly
//   once and at the index it records, in tree order; every entry is such a component (checked for
//   each list that is up to date).
namespace platform {

class Component;
class GameObject;

class SceneTreeValidator {
public:
    static void Check();

private:
    struct Counts;
    static void CheckObject(const GameObject& object, bool parentLive, Counts& counts);
    static void CheckComponent(const GameObject& object, const Component& component, bool live,
                               Counts& counts);
    static bool Listed(const Component& component, int list);
    static void CheckOrder(const Component& component, int list, Counts& counts);
};

}  // namespace platform
