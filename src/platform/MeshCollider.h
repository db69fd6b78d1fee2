#pragma once
// The mesh an object is hit by; it shares the mesh of its filter.
#include <memory>

#include "platform/Component.h"
#include "platform/Mesh.h"

namespace platform {

class MeshCollider : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace platform
