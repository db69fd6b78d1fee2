#pragma once
// The mesh an object shows; the window draws it as flat triangles.
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Mesh.h"

namespace platform {

class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    Color color{0.45f, 0.62f, 0.38f, 1};
};

}  // namespace platform
