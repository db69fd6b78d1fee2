#pragma once
// The instantiated stage map of a run: its ground ("floor"), walls and the mob spawn area, whose
// transform's position is the area's centre and whose local scale (x, z) its size.
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class NavMeshSurface;
class Transform;
}  // namespace platform

namespace tqv {

class IngameMap : public platform::Component {
public:
    // Strictly inside the spawn area on x and z; y is not tested. False without an area.
    bool InSpawnRange(const platform::Vector3& pos) const;
    // x and z uniformly random inside the mob spawn area (centre +- half its scale), height 0.5.
    platform::Vector3 GetRandomPosInRange() const;

    platform::Transform* mobSpawnRange = nullptr;
    platform::NavMeshSurface* surface = nullptr;
};

}  // namespace tqv
