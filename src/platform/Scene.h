#pragma once
// A loaded scene: its root objects in order. The engine always has the "DontDestroyOnLoad" scene
// for objects that survive scene loads.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    std::vector<GameObject*> RootObjects() const;
    // Visits the root objects (destroyed ones included) without building a list.
    template <typename Visit>
    void ForEachRoot(Visit&& visit) const {
        for (auto& root : roots_)
            visit(*root);
    }

private:
    friend class Hierarchy;
    friend class Lifecycle;
    friend class SceneList;
    friend class SceneTreeValidator;
    friend class Transform;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace platform
