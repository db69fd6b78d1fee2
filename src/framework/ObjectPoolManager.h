#pragma once
// Pools of inactive scene objects by object name, so that the run's many short-lived objects are
// reused instead of created and destroyed. A miss builds the template of that name from an asset
// group. Callers pair Get and Return with the same name.
#include <map>
#include <string>
#include <vector>

#include "framework/MBSingletonBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tqv {

class ObjectPoolManager : public MBSingletonBase<ObjectPoolManager> {
public:
    // The newest pooled objName, else a new copy of the template objName of the group assetKey;
    // placed under parent keeping its local placement and activated. Without a parent, screen
    // elements (objects with a rectangle transform) go under the screen pool root, others under
    // the pool's own object. None when there is no template.
    platform::GameObject* Get(const std::string& assetKey, const std::string& objName,
                              platform::Transform* parent = nullptr);
    // Pools the object, hides it and parks it. An object the pool already holds is logged and
    // ignored, so a double return never hands one object out twice.
    void Return(const std::string& objName, platform::GameObject* obj);
    // Destroys every pooled object of that name.
    void Clear(const std::string& objName);
    // Destroys every pooled object and every other object parked under the pool; names stay known.
    void ClearAll();

    // The parent of pooled screen elements (set in the editor; made on first use otherwise).
    platform::Transform& UiPoolRoot();
    void SetUiPoolRoot(platform::GameObject* root);

private:
    std::map<std::string, std::vector<platform::Handle<platform::GameObject>>> objPool_;
    // Every object held, by address; a handle that reads none marks an address freed meanwhile.
    std::map<const platform::GameObject*, platform::Handle<platform::GameObject>> held_;
    // Nodes of held_ kept for reuse, so that pooling and taking out again does not allocate.
    std::vector<decltype(held_)::node_type> spareHeld_;
    platform::Handle<platform::GameObject> uiPoolRoot_;
};

}  // namespace tqv
