#pragma once
// Lays a texture of six cells (three columns, two rows, covering the lower two thirds of the image,
// the cells 0.001 apart) over the faces of a 24-vertex cube mesh.
#include <array>
#include <vector>

#include "platform/Math.h"

namespace tqv {

class MapTexture {
public:
    static constexpr int VertexCount = 24;
    static const std::array<platform::Vector2, VertexCount> CubeUv;

    // Replaces the texture coordinates of the mesh's first 24 vertices; a shorter list gets as many
    // as it holds.
    static void Apply(std::vector<platform::Vector2>& uv);
};

}  // namespace tqv
