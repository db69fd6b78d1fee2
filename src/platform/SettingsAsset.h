#pragma once
// A designer-edited settings asset, read from JSON. Each kind registers a loader by its content
// type name with SettingsAssets.
#include "platform/Object.h"

namespace platform {

class SettingsAsset : public Object {
public:
    using Object::Object;
};

}  // namespace platform
