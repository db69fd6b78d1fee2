/*
 * Walks a transform's children, or its whole subtree, as lazy sequences filtered by name and
 * active flag. The public methods choose a NameMatch and go through Children or Recursive, which
 * wrap one of two coroutines in a Sequence; the single-object look-ups take the first element and
 * stop. A handle stands for the transform's object, so a walk started after that object is gone
 * yields nothing.
 */
#include "framework/TransformExtends.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace tqv {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::Transform;

// Prefix accepts an equal name too: "Slot" matches "Slot" and "Slot2", and an empty text matches
// all names.
enum class NameMatch { Any, Prefix, Exact };

bool Matches(const Transform& transform, NameMatch match, const std::string& name) {
    const std::string& own = transform.gameObject().Name();
    switch (match) {
        case NameMatch::Any:
            return true;
        case NameMatch::Prefix:
            return own.starts_with(name);
        case NameMatch::Exact:
            return own == name;
    }
    return false;
}

bool Visible(const Transform& child, bool includeInactive) {
    return includeInactive || child.gameObject().ActiveSelf();
}

// Children are read by index on every step, so a walk sees changes made while it runs.
Generator<Transform*> WalkChildren(Handle<GameObject> self, bool includeInactive, NameMatch match,
                                   std::string name) {
    // The handle is resolved when the walk runs, which may be long after the look-up was made. The
    // name is a by-value parameter because a coroutine would store a reference parameter as a mere
    // reference.
    GameObject* object = self.Get();
    if (!object)
        co_return;
    Transform& parent = object->transform();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (Visible(*child, includeInactive) && Matches(*child, match, name))
            co_yield child;
    }
}

Generator<Transform*> WalkRecursively(Handle<GameObject> self, bool includeInactive, NameMatch match,
                                      std::string name) {
    GameObject* object = self.Get();
    if (!object)
        co_return;
    Transform* root = &object->transform();
    // The root is tested by name alone; its active flag is ignored even without includeInactive.
    if (Matches(*root, match, name))
        co_yield root;

    struct Level {
        Transform* parent;
        int nextChild;
    };
    // An explicit stack lets a single coroutine yield the whole tree: A with children B and C, and
    // D under B, comes out as A, B, D, C.
    std::vector<Level> stack{{root, 0}};
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.nextChild >= level.parent->ChildCount()) {
            stack.pop_back();
            continue;
        }
        // The index moves on before the push_back below, which may reallocate the vector and leave
        // level dangling.
        Transform* child = level.parent->GetChild(level.nextChild++);
        // Skipping here, before the push, leaves out the child's whole subtree, active objects
        // included.
        if (!Visible(*child, includeInactive))
            continue;
        if (Matches(*child, match, name))
            co_yield child;
        // The walk descends even when the child's own name did not match, since deeper objects
        // may.
        stack.push_back({child, 0});
    }
}

Sequence<Transform*> Children(Transform& self, bool includeInactive, NameMatch match,
                              const std::string& name) {
    Handle<GameObject> handle(&self.gameObject());
    // The factory holds copies of the handle and name, as the sequence may outlive the caller's
    // string.
    return Sequence<Transform*>([handle, includeInactive, match, name] {
        return WalkChildren(handle, includeInactive, match, name);
    });
}

Sequence<Transform*> Recursive(Transform& self, bool includeInactive, NameMatch match,
                               const std::string& name) {
    Handle<GameObject> handle(&self.gameObject());
    return Sequence<Transform*>([handle, includeInactive, match, name] {
        return WalkRecursively(handle, includeInactive, match, name);
    });
}

}  // namespace

Sequence<Transform*> TransformExtends::GetChildren(Transform& self, bool includeInactive) {
    return Children(self, includeInactive, NameMatch::Any, {});
}

Sequence<Transform*> TransformExtends::GetChildrenRecursively(Transform& self, bool includeInactive) {
    return Recursive(self, includeInactive, NameMatch::Any, {});
}

Sequence<Transform*> TransformExtends::FindChildrenLike(Transform& self, const std::string& name,
                                                        bool includeInactive) {
    return Children(self, includeInactive, NameMatch::Prefix, name);
}

Sequence<Transform*> TransformExtends::FindChildrenLikeRecursively(Transform& self, const std::string& name,
                                                                   bool includeInactive) {
    return Recursive(self, includeInactive, NameMatch::Prefix, name);
}

Sequence<Transform*> TransformExtends::FindChildrenRecursively(Transform& self, const std::string& name,
                                                               bool includeInactive) {
    return Recursive(self, includeInactive, NameMatch::Exact, name);
}

Transform* TransformExtends::GetChild(Transform& self, const std::string& name, bool includeInactive) {
    for (Transform* child : Children(self, includeInactive, NameMatch::Exact, name))
        return child;
    return nullptr;
}

Transform* TransformExtends::GetChildRecursively(Transform& self, const std::string& name,
                                                 bool includeInactive) {
    // The sequence begins with self, so self is the result when it bears the name.
    for (Transform* child : FindChildrenRecursively(self, name, includeInactive))
        return child;
    return nullptr;
}

}  // namespace tqv
