/*
 * Hands out parked objects by name and takes them back, building from an asset template when a
 * pool runs dry. Each parked object is recorded twice: in the pool of its name, which decides what
 * Get reuses, and in held_, which lets Return spot a second return. Get, Return and Clear must
 * change both together.
 */
#include "framework/ObjectPoolManager.h"

#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Transform.h"

namespace tqv {
namespace {

bool IsScreenElement(const platform::GameObject& object) {
    return object.GetComponent<platform::RectTransform>() != nullptr;
}

}  // namespace

platform::Transform& ObjectPoolManager::UiPoolRoot() {
    // The handle also reads none once the root was destroyed, so a new one is then made under this
    // object.
    if (!uiPoolRoot_) {
        platform::GameObject* root = platform::GameObject::Create("uiPoolRoot", &transform());
        root->AddComponent<platform::RectTransform>();
        uiPoolRoot_ = platform::Handle(root);
    }
    return uiPoolRoot_->transform();
}

void ObjectPoolManager::SetUiPoolRoot(platform::GameObject* root) {
    uiPoolRoot_ = platform::Handle(root);
}

platform::GameObject* ObjectPoolManager::Get(const std::string& assetKey, const std::string& objName,
                                             platform::Transform* parent) {
    platform::GameObject* object = nullptr;
    // Indexing creates the entry even on a miss, so the name counts as known to ClearAll.
    auto& pool = objPool_[objName];
    // An object destroyed while pooled is skipped rather than handed out as none.
    while (!object && !pool.empty()) {
        object = pool.back().Get();
        pool.pop_back();
    }
    // Detaching the node keeps its allocation for a later Return; if the entry stayed, that Return
    // would take the object for a double.
    if (object)
        if (auto node = held_.extract(object))
            spareHeld_.push_back(std::move(node));
    if (!object) {
        auto* prototype = AssetManager::Instance().GetAsset<platform::GameObject>(assetKey, objName);
        if (!prototype)
            return nullptr;
        object = platform::Instantiate(*prototype, parent);
        if (!object)
            return nullptr;
    }
    if (!parent)
        parent = IsScreenElement(*object) ? &UiPoolRoot() : &transform();
    object->transform().SetParent(parent, false);
    object->SetActive(true);
    return object;
}

void ObjectPoolManager::Return(const std::string& objName, platform::GameObject* obj) {
    if (!obj)
        return;
    const auto held = held_.find(obj);
    // The address alone proves nothing, since a new object may occupy the place of a destroyed
    // one; the live handle tells them apart.
    if (held != held_.end() && held->second.Get() == obj) {
        Log::Error("ObjectPoolManager.Return: already pooled", objName, obj->Name());
        return;
    }
    if (held != held_.end()) {
        held->second = platform::Handle(obj);
    } else if (!spareHeld_.empty()) {
        auto node = std::move(spareHeld_.back());
        spareHeld_.pop_back();
        // A map key can be changed only while its node is detached, hence before the insert.
        node.key() = obj;
        node.mapped() = platform::Handle(obj);
        held_.insert(std::move(node));
    } else {
        held_.emplace(obj, platform::Handle(obj));
    }
    objPool_[objName].push_back(platform::Handle(obj));
    obj->SetActive(false);
    if (IsScreenElement(*obj))
        obj->transform().SetParent(&UiPoolRoot(), true);
    else
        obj->transform().SetParent(&transform(), false);
}

void ObjectPoolManager::Clear(const std::string& objName) {
    auto pool = objPool_.find(objName);
    if (pool == objPool_.end())
        return;
    for (auto& pooled : pool->second) {
        if (platform::GameObject* object = pooled.Get()) {
            held_.erase(object);
            platform::Destroy(object);
        }
    }
    pool->second.clear();
}

void ObjectPoolManager::ClearAll() {
    if (objPool_.empty())
        return;
    // Clear empties the list but keeps the map entry, so this walk stays valid.
    for (auto& [name, pool] : objPool_)
        Clear(name);
    // Entries of objects destroyed while pooled may remain here, because Clear erases just the
    // live ones.
    held_.clear();
    platform::Transform& uiRoot = UiPoolRoot();
    const std::vector<platform::Transform*> parked = transform().Children();
    for (platform::Transform* child : parked)
        if (child != &uiRoot)
            platform::Destroy(&child->gameObject());
    const std::vector<platform::Transform*> parkedScreenElements = uiRoot.Children();
    for (platform::Transform* child : parkedScreenElements)
        platform::Destroy(&child->gameObject());
}

}  // namespace tqv
