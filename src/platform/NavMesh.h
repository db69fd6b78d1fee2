#pragma once
// Navigation with Recast/Detour: a walkable surface built at run time from the stage map's ground
// and obstacles, and agents moved on it.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// Built from the colliders below its object: non-trigger colliders on the ground layer are the
// walkable ground, the others obstacles.
class NavMeshSurface : public Component {
public:
    // Rebuilds the walkable surface; false (logged) when nothing walkable was found.
    bool BuildNavMesh();
    bool IsBuilt() const;
};

class NavMeshAgent : public Component {
public:
    bool SetDestination(const Vector3& target);
    void ResetPath();
    // Places the agent at the nearest walkable point.
    bool Warp(const Vector3& position);
    float speed = 3.5f;
    float stoppingDistance = 0;
    bool isStopped = false;
    Vector3 velocity() const;
    float remainingDistance() const;
};

}  // namespace platform
