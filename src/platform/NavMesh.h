#pragma once
// Navigation with Recast/Detour: a walkable surface built at run time from the stage map's ground
// and obstacles, and agents moved on it.
//
// One surface is in use at a time: the one built last. Agents move as the fixed-step system
// "Navigation" (FixedStepOrder::kNavigation). An agent replans only when its destination moved
// farther than `repathDistance` from the planned one, or `repathInterval` seconds after its last plan
// (staggered between agents), and walks straight when a surface ray to the destination is clear.
#include <array>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class NavMeshAgent;

class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    // Rebuilds the walkable surface from the non-trigger colliders below this object and makes it
    // the surface in use; false (logged) when nothing walkable was found.
    bool BuildNavMesh();
    bool IsBuilt() const;

    // Layers (bits of GameObject::Layer) of the ground boxes, whose top faces are walked on, and of
    // the obstacles (boxes, spheres, capsules by their bounds), which are cut out of the ground.
    int walkableLayerMask = ~0;
    int obstacleLayerMask = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentMaxClimb = 0.4f;
    float cellSize = 0.25f;
    float cellHeight = 0.2f;

    // The surface agents use; none before a build.
    static NavMeshSurface* Current();

    // Surface queries in world space; false without a built surface or with no point in reach.
    bool NearestPoint(const Vector3& position, Vector3& nearest) const;
    // True when the straight way along the surface from `from` to `to` is clear.
    bool RaycastClear(const Vector3& from, const Vector3& to) const;

    void OnDestroy() override;

    struct Mesh;  // the Detour mesh and its query

private:
    friend class NavMeshAgent;
    std::unique_ptr<Mesh> mesh_;
};

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Asks for a path to the target; the plan itself runs in the next navigation step.
    bool SetDestination(const Vector3& target);
    void ResetPath();
    // Places the agent at the nearest walkable point. Without a surface the agent is placed at the
    // position as given and false is returned.
    bool Warp(const Vector3& position);
    float speed = 3.5f;
    float stoppingDistance = 0;
    bool isStopped = false;
    // Replanning settings.
    float repathDistance = 0.5f;
    float repathInterval = 0.5f;
    Vector3 velocity() const { return velocity_; }
    // Along the planned path from the agent to its end; 0 without a destination.
    float remainingDistance() const;
    bool hasPath() const { return hasDestination_; }
    Vector3 destination() const { return destination_; }

    void OnEnable() override;
    // A disabled agent leaves the navigation step and forgets its path.
    void OnDisable() override;

    // Advances every enabled agent by one fixed step (run by the navigation system).
    static void StepAll(float dt);
    // Full path queries run so far (for cost checks).
    static long PathQueryCount();

    static constexpr int kMaxCorners = 16;

private:
    void Step(float dt);
    void StepStraight(float dt);
    void StepOnSurface(float dt, NavMeshSurface& surface);
    void Plan(NavMeshSurface& surface);
    bool Snap(NavMeshSurface& surface, const Vector3& position);

    Vector3 destination_{};
    Vector3 plannedTarget_{};
    Vector3 velocity_{};
    Vector3 lastPosition_{};
    bool hasDestination_ = false;
    bool needsPlan_ = false;
    bool loggedNoSurface_ = false;
    float sinceplan_ = 0;
    unsigned long long polyRef_ = 0;
    long surfaceGeneration_ = -1;
    std::array<Vector3, kMaxCorners> corners_{};
    int cornerCount_ = 0;
    int cornerIndex_ = 0;
    bool partialPath_ = false;
    int registryIndex_ = -1;
};

}  // namespace platform
