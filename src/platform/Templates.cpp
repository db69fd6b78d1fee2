/*
 * Keeps a process-wide map from template name to factory and builds object trees from it. A tree
 * starts as a prototype, the factory fills it, and Instantiate then copies the original's name,
 * active flag and local placement onto the new root. Attaching comes next, and activation is
 * refreshed last. Changes made to the original's children or components after it was built are not
 * carried over, because the copy comes from the factory.
 */
#include "platform/Templates.h"

#include <exception>
#include <map>

#include "base/ResetRegistry.h"
#include "platform/EngineLog.h"
#include "platform/Hierarchy.h"
#include "platform/Lifecycle.h"
#include "platform/SceneList.h"

namespace platform {
namespace {

std::map<std::string, Templates::Factory>& Factories() {
    // Created on first call, so static initialisers in other source files can register templates
    // whatever order they run in.
    static std::map<std::string, Templates::Factory> factories;
    return factories;
}

// Builds the template's tree as a prototype, so that nothing in it wakes up while it is built.
std::shared_ptr<GameObject> BuildTree(const std::string& name) {
    auto it = Factories().find(name);
    if (it == Factories().end())
        return nullptr;
    // Runs a copy, so a factory that registers or clears templates cannot destroy the function
    // being executed.
    Templates::Factory factory = it->second;
    auto root = GameObject::CreatePrototype(name);
    root->SetTemplateName(name);
    try {
        factory(*root);
    } catch (const std::exception& e) {
        EngineLog::Error("Template '" + name + "' failed to build: " + e.what());
        return nullptr;
    } catch (...) {
        EngineLog::Error("Template '" + name + "' failed to build");
        return nullptr;
    }
    return root;
}

GameObject* Place(std::shared_ptr<GameObject> copy, Transform* parent) {
    // Taken before the move, which leaves copy empty; the hierarchy owns the object afterwards.
    GameObject* raw = copy.get();
    if (parent) {
        Hierarchy::AttachToParent(std::move(copy), *parent);
    } else {
        Hierarchy::AttachToScene(std::move(copy), SceneList::Target());
    }
    return raw;
}

std::shared_ptr<GameObject> BuildCopy(const GameObject& original) {
    const std::string& name = original.TemplateName();
    if (name.empty() || !Templates::IsRegistered(name)) {
        EngineLog::Error("Instantiate: '" + original.Name() + "' was not built from a template");
        return nullptr;
    }
    auto copy = BuildTree(name);
    if (!copy)
        return nullptr;
    copy->SetName(original.Name());
    copy->SetActive(original.ActiveSelf());
    const Transform& from = original.transform();
    copy->transform().SetLocalPosition(from.LocalPosition());
    copy->transform().SetLocalRotation(from.LocalRotation());
    copy->transform().SetLocalScale(from.LocalScale());
    return copy;
}

}  // namespace

void Templates::Register(const std::string& name, Factory factory) {
    Factories()[name] = std::move(factory);
}

bool Templates::IsRegistered(const std::string& name) {
    return Factories().contains(name);
}

std::shared_ptr<GameObject> Templates::BuildPrototype(const std::string& name) {
    if (!IsRegistered(name)) {
        EngineLog::Error("Template '" + name + "' is not registered");
        return nullptr;
    }
    return BuildTree(name);
}

// Objects already built keep their TemplateName, but instantiating them logs an error and gives
// null until that name is registered again.
void Templates::ClearRegistry() {
    Factories().clear();
}

namespace {

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::Templates::registry",
                                       &Templates::ClearRegistry};

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    auto copy = BuildCopy(original);
    if (!copy)
        return nullptr;
    GameObject* placed = Place(std::move(copy), parent);
    Lifecycle::RefreshActivation(*placed);
    return placed;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    auto copy = BuildCopy(original);
    if (!copy)
        return nullptr;
    GameObject* placed = Place(std::move(copy), parent);
    // World placement needs the parent in place, and is set before activation so that code run by
    // activation finds the object at its final position.
    placed->transform().SetPosition(position);
    placed->transform().SetRotation(rotation);
    Lifecycle::RefreshActivation(*placed);
    return placed;
}

}  // namespace platform
