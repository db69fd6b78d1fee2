#pragma once
// A designer-edited settings object, read from JSON. Subclasses register a loader by type name
// with ScriptableObjects.
#include "platform/Object.h"

namespace platform {

class ScriptableObject : public Object {
public:
    using Object::Object;
};

}  // namespace platform
