#pragma once
// Template objects: C++ factories registered by name that build an object tree with its designer
// values. An asset group lists templates by name; loading the group builds one prototype of each
// (outside every scene). Instantiate builds a fresh copy from the prototype's factory.
#include <functional>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace platform {

class Templates {
public:
    // The factory fills the given root object (already named after the template).
    using Factory = std::function<void(GameObject& root)>;

    static void Register(const std::string& name, Factory factory);
    static bool IsRegistered(const std::string& name);
    // A prototype outside every scene; none when the name is not registered.
    static std::shared_ptr<GameObject> BuildPrototype(const std::string& name);
    static void ClearRegistry();
};

// A new object built from the template of `original` (its TemplateName) under parent, or at the
// root of the active scene. The copy is named like the original and keeps the original's local
// placement; none when the original was not built from a template.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Instantiate and give the copy's T component (the same component type as on the original).
template <typename T>
T* InstantiateComponent(const T& original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original.gameObject(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace platform
