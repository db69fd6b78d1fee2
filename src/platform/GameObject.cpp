/*
 * Implements scene nodes whose changes pass through helpers: Hierarchy moves the owning pointers,
 * Lifecycle runs the activation and destruction work, and TreeRevision advances when an active
 * flag or a component list changes. Only a root stores its scene, so scene questions climb the
 * parents first. Both destroy functions accept null and do nothing with it.
 */
#include "platform/GameObject.h"

#include "platform/EngineLog.h"
#include "platform/Hierarchy.h"
#include "platform/Lifecycle.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"
#include "platform/TreeRevision.h"

namespace platform {

GameObject::GameObject(std::string name) : Object(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Someone may still hold a child or a component; they must not point back at this object.
    for (Transform* child : transform_.children_)
        child->parent_ = nullptr;
    for (auto& component : components_)
        component->owner_ = nullptr;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto object = std::make_shared<GameObject>(name);
    // Taken before the move below empties `object`; from then on the parent or the scene owns the
    // new object.
    GameObject* raw = object.get();
    if (parent) {
        Hierarchy::AttachToParent(std::move(object), *parent);
    } else {
        Hierarchy::AttachToScene(std::move(object), SceneList::Target());
    }
    return raw;
}

std::shared_ptr<GameObject> GameObject::CreatePrototype(const std::string& name) {
    auto object = std::make_shared<GameObject>(name);
    object->prototype_ = true;
    return object;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (!t->gameObject().activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    // Setting the flag it already has must not advance the revision or start an activation pass.
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    TreeRevision::Advance();
    Lifecycle::RefreshActivation(*this);
}

Scene* GameObject::GetScene() const {
    const Transform* t = &transform_;
    while (t->Parent())
        t = t->Parent();
    return t->gameObject().scene_;
}

void GameObject::Attach(std::shared_ptr<Component> component, FrameHookMask hooks) {
    // Owner and hook mask are set before RefreshComponent runs, so the component is complete by
    // then.
    component->owner_ = this;
    component->hooks_ = hooks;
    TreeRevision::Advance();
    components_.push_back(component);
    Lifecycle::RefreshComponent(*component);
}

void Destroy(Object* object) {
    if (object)
        Lifecycle::RequestDestroy(*object);
}

void DestroyImmediate(Object* object) {
    if (object)
        Lifecycle::DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive())
        return;
    // The whole tree moves: called on a grandchild, this takes its root and everything below that
    // root along.
    GameObject& root = object->transform().Root()->gameObject();
    if (!root.GetScene()) {
        EngineLog::Warning("DontDestroyOnLoad: '" + root.Name() + "' is not in a scene");
        return;
    }
    Scene& target = SceneList::DontDestroyOnLoad();
    if (root.GetScene() == &target)
        return;
    Hierarchy::AttachToScene(Hierarchy::Detach(root), target);
}

}  // namespace platform
