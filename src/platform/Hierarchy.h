#pragma once
// Ownership of the object tree. A scene owns its roots, a parent owns its children; moving an
// object moves its owning pointer. Engine-internal: game code uses Transform::SetParent.
#include <memory>
#include <vector>

namespace platform {

class GameObject;
class Scene;
class Transform;

class Hierarchy {
public:
    // Takes the object out of its parent or scene; gives its owning pointer.
    static std::shared_ptr<GameObject> Detach(GameObject& object);
    // Appends as the last child; the subtree becomes a prototype when the parent is one.
    static void AttachToParent(std::shared_ptr<GameObject> object, Transform& parent);
    // Appends as the last root of the scene; the subtree becomes live.
    static void AttachToScene(std::shared_ptr<GameObject> object, Scene& scene);
    // The object and its descendants, depth first, the object first.
    static std::vector<std::shared_ptr<GameObject>> Subtree(GameObject& root);

private:
    static void SetPrototype(GameObject& root, bool prototype);
};

}  // namespace platform
