/*
 * Holds the fixed texture coordinates of a cube mesh and copies them over a vertex list in order.
 */
#include "sandbox/cubes/MapTexture.h"

#include <algorithm>

namespace tqv {

const std::array<platform::Vector2, MapTexture::VertexCount> MapTexture::CubeUv = {{
    {0, 0},           {0.333f, 0},      {0, 0.333f},      {0.333f, 0.333f},  //
    {0.334f, 0.333f}, {0.666f, 0.333f}, {1, 0},           {0.667f, 0},       //
    {0.334f, 0},      {0.666f, 0},      {1, 0.333f},      {0.667f, 0.333f},  //
    {0, 0.334f},      {0, 0.666f},      {0.333f, 0.666f}, {0.333f, 0.334f},  //
    {0.334f, 0.334f}, {0.334f, 0.666f}, {0.666f, 0.666f}, {0.666f, 0.334f},  //
    {0.667f, 0.334f}, {0.667f, 0.666f}, {1, 0.666f},      {1, 0.334f},       //
}};

void MapTexture::Apply(std::vector<platform::Vector2>& uv) {
    // The list is never resized: one of 10 entries gets the first 10 coordinates, one of 30 keeps
    // its last 6.
    const size_t count = std::min(uv.size(), CubeUv.size());
    std::copy_n(CubeUv.begin(), count, uv.begin());
}

}  // namespace tqv
