#pragma once
// A trigger watcher: keeps the colliders of the given tags that are inside its trigger and calls
// back on entry and exit.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Physics.h"

namespace tqv {

class ColliderChecker : public platform::Component, public platform::TriggerListener {
public:
    using Callback = std::function<void(platform::Collider&)>;

    // The list of colliders inside stays as it was.
    void Build(std::vector<std::string> tags, Callback onEnter, Callback onExit);
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    // Drops destroyed entries.
    std::vector<platform::Collider*> GetColliders();
    void RemoveTarget(platform::Collider& collider);
    void RemoveAllTargets();

private:
    bool Watches(const platform::Collider& collider) const;

    std::vector<std::string> targetTags_;
    std::vector<platform::Handle<platform::Collider>> targets_;
    Callback colliderEnterCallback_;
    Callback colliderExitCallback_;
};

}  // namespace tqv
