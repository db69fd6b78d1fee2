/*
 * Measures, checks and builds triangle meshes held as parallel vertex arrays plus an index list.
 */
#include "platform/Mesh.h"

#include <algorithm>

namespace platform {

Mesh::Bounds Mesh::GetBounds() const {
    if (vertices.empty())
        return {};
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vector3& v : vertices) {
        bounds.min = {std::min(bounds.min.x, v.x), std::min(bounds.min.y, v.y), std::min(bounds.min.z, v.z)};
        bounds.max = {std::max(bounds.max.x, v.x), std::max(bounds.max.y, v.y), std::max(bounds.max.z, v.z)};
    }
    return bounds;
}

bool Mesh::IsValid() const {
    // A mesh without triangles passes.
    if (triangles.size() % 3 != 0)
        return false;
    const auto count = static_cast<int32_t>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(),
                       [count](int32_t i) { return i >= 0 && i < count; });
}

Mesh Mesh::Box(Vector3 size) {
    const Vector3 half = size * 0.5f;
    // Each face: its normal and two axes spanning it.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    const auto scaled = [&half](Vector3 v) { return Vector3{v.x * half.x, v.y * half.y, v.z * half.z}; };
    Mesh box;
    // In each row u x v equals the normal, so the corners run the same way round on every face.
    // Corners are not shared between faces, because each needs its own normal: 24 vertices and 36
    // indices in all.
    for (const auto& [normal, u, v] : faces) {
        const auto first = static_cast<int32_t>(box.vertices.size());
        for (const Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
            // For size (2, 4, 6), the first corner of the +x face is (1, -1, -1) before scaling
            // and (1, -2, -3) after.
            box.vertices.push_back(scaled(normal + u * corner.x + v * corner.y));
            box.normals.push_back(normal);
            box.uv.push_back({(corner.x + 1) / 2, (corner.y + 1) / 2});
        }
        for (const int32_t i : {0, 1, 2, 0, 2, 3})
            box.triangles.push_back(first + i);
    }
    return box;
}

}  // namespace platform
