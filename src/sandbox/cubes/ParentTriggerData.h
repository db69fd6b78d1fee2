#pragma once
// The object whose contacts a parent trigger cube hears, and the node it carries players on.
#include "platform/GameObject.h"

namespace tqv {

struct ParentTriggerData {
    platform::Handle<platform::GameObject> ParantTriggerCollision;
    platform::Transform* trParent = nullptr;
};

}  // namespace tqv
