#pragma once
// A node of a scene: name, tag, layer, active flag, a Transform with ordered children, and components.
// GameObjects are created through GameObject::Create (placed at the root of the active scene) or by
// Instantiate from a template; Destroy takes effect at the end of the frame.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/HookLists.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace platform {

class Scene;

class GameObject : public Object {
public:
    // Use Create; the constructor is public only for make_shared.
    explicit GameObject(std::string name);
    ~GameObject() override;

    // New object at the root of the active scene (or under parent when given).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // New object outside every scene: the prototype of a template asset. Never updated.
    static std::shared_ptr<GameObject> CreatePrototype(const std::string& name);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // This object's and every ancestor's active flag are on (read from the flags, so it holds for
    // prototypes too, which still never get lifecycle calls).
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Scene the object's root belongs to; none for prototypes.
    Scene* GetScene() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(component, OverriddenFrameHooks<T>());
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                result.push_back(t);
        return result;
    }
    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Name of the template this object was instantiated from; empty for plain objects.
    const std::string& TemplateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }

private:
    friend class Transform;
    friend class Hierarchy;
    friend class HookLists;
    friend class Lifecycle;
    friend class SceneTreeValidator;
    void Attach(std::shared_ptr<Component> component, FrameHookMask hooks);

    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool prototype_ = false;
    bool finalized_ = false;  // OnDestroy has run for the subtree; waiting to be freed
    std::string templateName_;
    std::vector<std::shared_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // set on roots only; the scene owns them through its root list
    std::vector<std::shared_ptr<GameObject>> ownedChildren_;  // a parent owns its children
    std::unique_ptr<HookSegment> hookSegment_;                // for a child of a scene root
};

// Destroys an object (with its children) or a component at the end of the frame. Handles to them
// read as none at once.
void Destroy(Object* object);
// Destroys at once (OnDisable/OnDestroy now); the memory still goes at the end of the frame.
void DestroyImmediate(Object* object);
// Moves the object's root into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

template <typename T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy())
        return nullptr;
    if (auto* t = GetComponent<T>())
        return t;
    for (Transform* child : transform_.Children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !ActiveInHierarchy())
        return result;
    for (T* t : GetComponents<T>())
        result.push_back(t);
    for (Transform* child : transform_.Children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            result.push_back(t);
    return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<T>())
            return c;
    return nullptr;
}

}  // namespace platform
