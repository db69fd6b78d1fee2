#include "platform/Mesh.h"

#include <algorithm>

namespace platform {

Mesh::Bounds Mesh::GetBounds() const {
    if (vertices.empty())
        return {};
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vector3& v : vertices) {
        bounds.min = {std::min(bounds.min.x, v.x), std::min(bounds.min.y, v.y), std::min(bounds.min.z, v.z)};
        bounds.max = {std::max(bounds.max.x, v.x), std::max(bounds.max.y, v.y), std::max(bounds.max.z, v.z)};
    }
    return bounds;
}

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0)
        return false;
    const auto count = static_cast<int32_t>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(),
                       [count](int32_t i) { return i >= 0 && i < count; });
}

}  // namespace platform
