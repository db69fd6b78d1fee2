#pragma once
// A triangle mesh built at run time: positions with their normals and texture coordinates, and
// three indices per triangle.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace platform {

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;

    // The axis-aligned box around the vertices.
    struct Bounds {
        Vector3 min;
        Vector3 max;
        Vector3 Size() const { return max - min; }
    };
    // Zero-sized at the origin without vertices.
    Bounds GetBounds() const;
    // Every index names a vertex and there are whole triangles.
    bool IsValid() const;

    // A closed box of that size centred on the origin: four vertices per face, each with the
    // face's outward normal.
    static Mesh Box(Vector3 size);
};

}  // namespace platform
