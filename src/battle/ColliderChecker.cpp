/*
 * Tracks which colliders with watched tags are inside a trigger. The trigger events filter by tag,
 * call the owner back and maintain a list of handles, and a collider still on that list raises no
 * second entry callback.
 */
#include "battle/ColliderChecker.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace tqv {

void ColliderChecker::Build(std::vector<std::string> tags, Callback onEnter, Callback onExit) {
    targetTags_ = std::move(tags);
    colliderEnterCallback_ = std::move(onEnter);
    colliderExitCallback_ = std::move(onExit);
}

bool ColliderChecker::Watches(const platform::Collider& collider) const {
    return std::ranges::find(targetTags_, collider.gameObject().Tag()) != targetTags_.end();
}

void ColliderChecker::OnTriggerEnter(platform::Collider& other) {
    if (!Watches(other))
        return;
    if (std::ranges::any_of(targets_, [&other](const auto& h) { return h.Get() == &other; }))
        return;
    // The newcomer is listed after the callback, so GetColliders called from inside it does not
    // contain it yet.
    if (colliderEnterCallback_)
        colliderEnterCallback_(other);
    targets_.emplace_back(&other);
}

void ColliderChecker::OnTriggerExit(platform::Collider& other) {
    if (!Watches(other))
        return;
    // Runs even for a collider no longer listed, for example after RemoveAllTargets.
    if (colliderExitCallback_)
        colliderExitCallback_(other);
    RemoveTarget(other);
}

std::vector<platform::Collider*> ColliderChecker::GetColliders() {
    std::erase_if(targets_, [](const auto& h) { return !h; });
    std::vector<platform::Collider*> colliders;
    for (const auto& handle : targets_)
        colliders.push_back(handle.Get());
    // These are plain pointers that do not notice a later destruction, so use them at once.
    return colliders;
}

void ColliderChecker::RemoveTarget(platform::Collider& collider) {
    std::erase_if(targets_, [&collider](const auto& h) { return h.Get() == &collider; });
}

void ColliderChecker::RemoveAllTargets() {
    targets_.clear();
}

}  // namespace tqv
