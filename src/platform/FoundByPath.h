#pragma once
// An object found by its name path (UiDriver::Find), looked up again only after the scene tree has
// changed (TreeRevision), so that checks made every frame search and allocate nothing.
#include <cstdint>
#include <string>

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace platform {

class FoundByPath {
public:
    explicit FoundByPath(std::string path) : path_(std::move(path)) {}

    GameObject* Get();
    // Found, and active with all its parents.
    bool IsVisible() { return Get() && Get()->ActiveInHierarchy(); }
    template <typename T>
    T* Component() {
        GameObject* object = Get();
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    std::string path_;
    std::uint64_t revision_ = ~std::uint64_t{0};
    Handle<GameObject> object_;
};

}  // namespace platform
