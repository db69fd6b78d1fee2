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
    // A closed mesh: the window skips the faces turned away from the camera and shades the others
    // by how far they face up, instead of the flat checker of an open surface.
    bool closed = false;
};

}  // namespace platform
