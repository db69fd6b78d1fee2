/*
 * Lists a scene's living roots in order as raw pointers, skipping those already destroyed.
 */
#include "platform/Scene.h"

#include "platform/GameObject.h"

namespace platform {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& root : roots_)
        if (root->IsAlive())
            roots.push_back(root.get());
    return roots;
}

}  // namespace platform
