/*
 * Builds a walkable surface from the colliders below an object and moves agents over it, using
 * Recast to build and Detour to query. BuildNavMesh publishes its result as the current surface
 * with a new generation number. Each fixed step StepAll visits the registered agents; an agent
 * snaps to the surface if needed, plans corners to its destination within a shared budget, and
 * walks along them. Without a built surface agents move in a straight line. The surface pointer,
 * agent list and scratch buffers are shared without locks, so all of this belongs on one thread.
 */
#include "platform/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "base/ResetRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Transform.h"

namespace platform {

// Owns the Detour objects of one build. The query points into the navigation mesh, so it is freed
// first; both free functions accept null after a half-finished build.
struct NavMeshSurface::Mesh {
    dtNavMesh* nav = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    // Agents keep a copy of this number, and a difference tells them that their polygon reference
    // belongs to another build.
    long generation = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    ~Mesh() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(nav);
    }
};

namespace {

// Set on walkable polygons and required by the query filter; a polygon with no flags is never
// crossed.
constexpr unsigned short kWalkFlag = 1;
// Size of the shared polygon buffer, and so the longest path one search can return; a longer one
// is walked as a partial path.
constexpr int kMaxPolys = 256;
constexpr int kMaxVisited = 16;
// Bounds the planning work of one step; agents over the limit keep needsPlan_ and wait for a later
// step.
constexpr int kMaxPlansPerStep = 24;
// A build never allocates more cells than this; a larger map gets coarser cells.
constexpr double kMaxCells = 4.0e6;
// Half sizes of the search box around a point: 2 units sideways and 4 up or down.
constexpr float kSnapExtents[3] = {2, 4, 2};
// The wide search, for warps, destinations and agents that found nothing close by.
constexpr float kWarpExtents[3] = {50, 50, 50};

struct NavState {
    // The surface built last, not owned; its surface clears it when it goes away.
    NavMeshSurface* current = nullptr;
    long generation = 0;
    // Not owned. An agent's registryIndex_ is its place in this list, and both must change
    // together.
    std::vector<NavMeshAgent*> agents;
    std::size_t rotation = 0;
    int plansThisStep = 0;
    long pathQueries = 0;
    bool systemAdded = false;
    // Scratch buffers of the path queries, shared by every agent (the main thread runs them all).
    std::array<dtPolyRef, kMaxPolys> polys{};
    std::array<float, NavMeshAgent::kMaxCorners * 3> straight{};
};

// Never destroyed: agents and surfaces still alive at exit may reach it from their destructors.
NavState& Nav() {
    static NavState* state = new NavState;
    return *state;
}

// The stepping order starts over, so a run after a reset steps its agents as the first run did.
const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::NavMeshAgent::rotation",
                                       [] { Nav().rotation = 0; }};

void ToArray(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 FromArray(const float* v) {
    return {v[0], v[1], v[2]};
}

// Ignores height, so walking speed on a slope is measured along the ground plane.
float FlatDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool InMask(int mask, int layer) {
    // The range test comes first because a shift by 32 or more is undefined. Mask 6 holds layers 1
    // and 2: 6 >> 2 ends in a 1 bit, 6 >> 3 does not.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
}

struct Aabb {
    // Starts inside out, so the first point added becomes both corners.
    Vector3 min{FLT_MAX, FLT_MAX, FLT_MAX};
    Vector3 max{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    void Add(const Vector3& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

// The world bounds of a collider from its local box.
Aabb ColliderBounds(const Collider& collider) {
    // A collider of a type not handled below counts as a cube of one unit.
    Vector3 half{0.5f, 0.5f, 0.5f};
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
        half = box->size * 0.5f;
    else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        half = {sphere->radius, sphere->radius, sphere->radius};
    else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        half = {capsule->radius, capsule->radius, capsule->radius};
        // A capsule is never shorter than its two round ends: height 1 with radius 1 still reaches
        // 1 from the centre.
        const float along = std::max(capsule->height * 0.5f, capsule->radius);
        (capsule->direction == 0 ? half.x : capsule->direction == 2 ? half.z : half.y) = along;
    }
    Aabb bounds;
    const Transform& t = collider.transform();
    // The three low bits of i choose the signs: 5 is +x, -y, +z. Boxing the transformed corners
    // makes a turned collider larger: a square of side 2 turned 45 degrees about y becomes 2.83
    // wide.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                             (i & 4) ? half.z : -half.z};
        bounds.Add(t.TransformPoint(collider.center + corner));
    }
    return bounds;
}

// Owners of the intermediate Recast objects.
struct RecastParts {
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // Runs on every way out of BuildNavMesh, with null for parts that were not allocated.
    ~RecastParts() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Called by every agent constructor; the flag keeps StepAll from being registered twice, which
// would move agents at double speed.
void EnsureSystem() {
    NavState& s = Nav();
    if (s.systemAdded)
        return;
    s.systemAdded = true;
    Engine::AddFixedStepSystem(FixedStepOrder::kNavigation, "Navigation", &NavMeshAgent::StepAll);
}

}  // namespace

// Surface

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() {
    // Another surface may have been built since, and its claim must stay untouched.
    if (Nav().current == this) {
        Nav().current = nullptr;
        ++Nav().generation;
    }
}

NavMeshSurface* NavMeshSurface::Current() {
    return Nav().current;
}

bool NavMeshSurface::IsBuilt() const {
    return mesh_ != nullptr;
}

void NavMeshSurface::OnDestroy() {
    if (Nav().current == this) {
        Nav().current = nullptr;
        ++Nav().generation;
    }
    mesh_.reset();
}

// Collects walkable tops and obstacles, rasterises them into a height grid, and turns that into
// polygons for Detour. The new mesh replaces the old one only at the very end, so a failure after
// the check for walkable triangles leaves an earlier mesh in use.
bool NavMeshSurface::BuildNavMesh() {
    const std::string who = "NavMeshSurface " + gameObject().Name();
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<Aabb> obstacles;
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>()) {
        if (collider->isTrigger || !collider->Enabled())
            continue;
        const int layer = collider->gameObject().Layer();
        auto* box = dynamic_cast<BoxCollider*>(collider);
        // Only the top face of a box is walkable. The walkable mask wins if a box's layer is in
        // both masks; other collider shapes can only be obstacles.
        if (box && InMask(walkableLayerMask, layer)) {
            const Transform& t = box->transform();
            const Vector3 h = box->size * 0.5f;
            Vector3 p[4] = {t.TransformPoint(box->center + Vector3{-h.x, h.y, -h.z}),
                            t.TransformPoint(box->center + Vector3{h.x, h.y, -h.z}),
                            t.TransformPoint(box->center + Vector3{h.x, h.y, h.z}),
                            t.TransformPoint(box->center + Vector3{-h.x, h.y, h.z})};
            // The indices count vertices, not floats, hence the division by 3.
            const int base = static_cast<int>(verts.size() / 3);
            for (const Vector3& v : p) {
                verts.push_back(v.x);
                verts.push_back(v.y);
                verts.push_back(v.z);
            }
            // Both triangles face up, whatever the box's turn.
            const bool up = Vector3::Cross(p[1] - p[0], p[2] - p[0]).y > 0;
            // Recast accepts only triangles whose normal points up. For an unturned box the cross
            // product above points down, so the last two corners are swapped, giving 0, 2, 1 and
            // 0, 3, 2.
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int k = 0; k < 6; k += 3) {
                tris.push_back(base + order[k]);
                tris.push_back(base + (up ? order[k + 1] : order[k + 2]));
                tris.push_back(base + (up ? order[k + 2] : order[k + 1]));
            }
        } else if (InMask(obstacleLayerMask, layer)) {
            obstacles.push_back(ColliderBounds(*collider));
        }
    }
    if (tris.empty()) {
        EngineLog::Error(who + ": nothing walkable to build a navigation surface from");
        // Nothing is left to walk on, so the old mesh goes too and agents fall back to
        // StepStraight.
        mesh_.reset();
        if (Nav().current == this) {
            Nav().current = nullptr;
            ++Nav().generation;
        }
        return false;
    }

    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);
    rcConfig cfg{};
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // Flat ground has no height of its own; the margin leaves room for an agent standing on the
    // highest floor.
    cfg.bmin[1] -= 1;
    cfg.bmax[1] += agentHeight + 1;
    // The lower limits prevent a division by zero in the cell counts below.
    cfg.cs = std::max(cellSize, 0.01f);
    cfg.ch = std::max(cellHeight, 0.01f);
    const double area = static_cast<double>(cfg.bmax[0] - cfg.bmin[0]) * (cfg.bmax[2] - cfg.bmin[2]);
    // A 4000 by 4000 map with cells of 0.5 would need 64 million cells; the size becomes
    // sqrt(16000000 / 4000000) = 2.
    if (area / (static_cast<double>(cfg.cs) * cfg.cs) > kMaxCells)
        cfg.cs = static_cast<float>(std::sqrt(area / kMaxCells));
    cfg.walkableSlopeAngle = 45;
    // Recast wants these in cells. Height and radius round up and climb rounds down, so rounding
    // never lets an agent through a tighter place: with cells 0.25 high, a height of 2 is 8 cells
    // and a climb of 0.4 is 1. Recast needs a height of at least 3.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(agentMaxClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(agentRadius / cfg.cs)));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Counted in cells: smaller islands are dropped, and regions below the merge size join a
    // neighbour where they can.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 20;
    // The most corners Detour accepts per polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    // Must follow the last change of cfg.cs, or the grid would not match the bounds.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastParts parts;
    // Zero is the null area; the marking step raises only triangles within the slope limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    parts.hf = rcAllocHeightfield();
    parts.chf = rcAllocCompactHeightfield();
    parts.cset = rcAllocContourSet();
    parts.pmesh = rcAllocPolyMesh();
    parts.dmesh = rcAllocPolyMeshDetail();
    bool ok = parts.hf && parts.chf && parts.cset && parts.pmesh && parts.dmesh &&
              rcCreateHeightfield(&ctx, *parts.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris,
                                areas.data());
        ok = rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *parts.hf,
                                  cfg.walkableClimb);
    }
    if (ok) {
        // The order matters: this filter can make low steps walkable again, so the ledge and
        // headroom filters must run after it.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.hf);
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.hf, *parts.chf);
    }
    if (ok) {
        // Obstacles are cut out before the erosion, so agents keep their radius from them too.
        for (const Aabb& o : obstacles) {
            // The cut runs through the full height of the grid, so an obstacle also removes
            // walkable ground above and below itself.
            float bmin[3] = {o.min.x, cfg.bmin[1], o.min.z};
            float bmax[3] = {o.max.x, cfg.bmax[1], o.max.z};
            rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *parts.chf);
        }
        // Each stage reads what the one before it wrote, and the chain stops at the first failure.
        // The erosion keeps agent centres a radius away from edges.
        ok = rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.chf) &&
             rcBuildDistanceField(&ctx, *parts.chf) &&
             rcBuildRegions(&ctx, *parts.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *parts.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.cset) &&
             rcBuildPolyMesh(&ctx, *parts.cset, cfg.maxVertsPerPoly, *parts.pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *parts.pmesh, *parts.chf, cfg.detailSampleDist,
                                   cfg.detailSampleMaxError, *parts.dmesh);
    }
    // All stages can succeed and still leave nothing, for example when the floor is narrower than
    // twice the agent radius.
    if (!ok || parts.pmesh->npolys == 0) {
        EngineLog::Error(who + ": the navigation surface could not be built (no walkable area left)");
        return false;
    }
    // Recast leaves the flags to the caller, and without kWalkFlag the filter would reject every
    // polygon.
    for (int i = 0; i < parts.pmesh->npolys; ++i)
        parts.pmesh->flags[i] = parts.pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // These pointers borrow the buffers of parts, which must live until dtCreateNavMeshData has
    // copied them.
    dtNavMeshCreateParams params{};
    params.verts = parts.pmesh->verts;
    params.vertCount = parts.pmesh->nverts;
    params.polys = parts.pmesh->polys;
    params.polyAreas = parts.pmesh->areas;
    params.polyFlags = parts.pmesh->flags;
    params.polyCount = parts.pmesh->npolys;
    params.nvp = parts.pmesh->nvp;
    params.detailMeshes = parts.dmesh->meshes;
    params.detailVerts = parts.dmesh->verts;
    params.detailVertsCount = parts.dmesh->nverts;
    params.detailTris = parts.dmesh->tris;
    params.detailTriCount = parts.dmesh->ntris;
    // Detour takes these three in world units, unlike the cell counts in cfg.
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = agentMaxClimb;
    rcVcopy(params.bmin, parts.pmesh->bmin);
    rcVcopy(params.bmax, parts.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        EngineLog::Error(who + ": the navigation data could not be made");
        return false;
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->nav = dtAllocNavMesh();
    mesh->query = dtAllocNavMeshQuery();
    // With DT_TILE_FREE_DATA a successfully initialised navigation mesh owns the data and frees it
    // along with itself.
    if (!mesh->nav || !mesh->query || dtStatusFailed(mesh->nav->init(data, size, DT_TILE_FREE_DATA))) {
        if (mesh->nav == nullptr)
            dtFree(data);
        EngineLog::Error(who + ": the navigation mesh could not be set up");
        return false;
    }
    // The second argument is the size of the node pool, which limits how far one path search can
    // spread.
    if (dtStatusFailed(mesh->query->init(mesh->nav, 2048))) {
        EngineLog::Error(who + ": the navigation query could not be set up");
        return false;
    }
    mesh->filter.setIncludeFlags(kWalkFlag);
    mesh->filter.setExcludeFlags(0);
    mesh->agentRadius = agentRadius;
    mesh->agentHeight = agentHeight;
    NavState& s = Nav();
    // A number not used before makes every agent snap again and replan, since its polygon
    // reference means nothing in the new mesh.
    mesh->generation = ++s.generation;
    mesh_ = std::move(mesh);
    s.current = this;
    return true;
}

bool NavMeshSurface::NearestPoint(const Vector3& position, Vector3& nearest) const {
    if (!mesh_)
        return false;
    float center[3];
    float found[3];
    ToArray(position, center);
    dtPolyRef ref = 0;
    // The search can succeed without finding a polygon, so the reference is tested as well. On
    // false, nearest is left untouched.
    if (dtStatusFailed(mesh_->query->findNearestPoly(center, kWarpExtents, &mesh_->filter, &ref, found)) ||
        !ref)
        return false;
    nearest = FromArray(found);
    return true;
}

bool NavMeshSurface::RaycastClear(const Vector3& from, const Vector3& to) const {
    if (!mesh_)
        return false;
    float start[3];
    float end[3];
    float near[3];
    ToArray(from, start);
    ToArray(to, end);
    dtPolyRef ref = 0;
    // Only the start is moved onto the surface, and only within the small box; a start farther off
    // counts as not clear.
    if (dtStatusFailed(mesh_->query->findNearestPoly(start, kSnapExtents, &mesh_->filter, &ref, near)) ||
        !ref)
        return false;
    float t = 0;
    float normal[3];
    int count = 0;
    NavState& s = Nav();
    // Writes to the shared polygon buffer although the method is const, so it must not run beside
    // another path query.
    mesh_->query->raycast(ref, near, end, &mesh_->filter, &t, normal, s.polys.data(), &count, kMaxPolys);
    // Detour reports FLT_MAX when the ray reaches its end without hitting a border.
    return t == FLT_MAX;
}

// Agent

NavMeshAgent::NavMeshAgent() {
    EnsureSystem();
}

NavMeshAgent::~NavMeshAgent() {
    // Takes the agent out of the list, which would otherwise keep a dangling pointer; after an
    // earlier disable this does nothing.
    OnDisable();
}

void NavMeshAgent::OnEnable() {
    NavState& s = Nav();
    // Already registered; a second entry would step the agent twice.
    if (registryIndex_ >= 0)
        return;
    registryIndex_ = static_cast<int>(s.agents.size());
    s.agents.push_back(this);
    // Interval replans of many agents spread over the interval.
    sinceplan_ = repathInterval * static_cast<float>(registryIndex_ % 8) / 8.0f;
    // StepOnSurface reads a gap to this position as a move made by other code.
    lastPosition_ = transform().Position();
}

void NavMeshAgent::OnDisable() {
    if (registryIndex_ < 0)
        return;
    NavState& s = Nav();
    // The last agent fills the gap, so removal needs no search but changes the stepping order:
    // taking B from A, B, C, D leaves A, D, C.
    NavMeshAgent* last = s.agents.back();
    s.agents[static_cast<std::size_t>(registryIndex_)] = last;
    last->registryIndex_ = registryIndex_;
    s.agents.pop_back();
    // Must come after the index of last is written, because last may be this very agent.
    registryIndex_ = -1;
    // A pooled agent comes back without its old path.
    ResetPath();
}

long NavMeshAgent::PathQueryCount() {
    // Counts every call of Plan, also those answered by a straight ray.
    return Nav().pathQueries;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // A NaN or infinite target is refused and the previous destination stays.
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z))
        return false;
    // Compared with the planned target, not the last one set, so small moves add up. With a
    // repathDistance of 1, a target moved by 0.4 keeps the path until the interval replan, and the
    // third such move in a line forces a new one.
    if (!hasDestination_ || Vector3::Distance(target, plannedTarget_) > repathDistance)
        needsPlan_ = true;
    destination_ = target;
    hasDestination_ = true;
    return true;
}

// Forgets destination and path but not the polygon, so the agent still knows its place on the
// surface.
void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    needsPlan_ = false;
    cornerCount_ = 0;
    cornerIndex_ = 0;
    velocity_ = {};
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshSurface* surface = NavMeshSurface::Current();
    // The old corners led from the old place; the destination stays and is planned anew.
    cornerCount_ = 0;
    cornerIndex_ = 0;
    needsPlan_ = hasDestination_;
    velocity_ = {};
    Vector3 placed = position;
    bool onSurface = false;
    if (surface && surface->mesh_) {
        float center[3];
        float found[3];
        ToArray(position, center);
        dtPolyRef ref = 0;
        NavMeshSurface::Mesh& mesh = *surface->mesh_;
        if (dtStatusSucceed(mesh.query->findNearestPoly(center, kWarpExtents, &mesh.filter, &ref, found)) &&
            ref) {
            placed = FromArray(found);
            // Storing the polygon, generation and position together spares the next step a snap.
            polyRef_ = ref;
            surfaceGeneration_ = mesh.generation;
            onSurface = true;
        }
    }
    // Zero makes the next step on a surface search for a polygon. The agent is still moved, to the
    // exact position asked for.
    if (!onSurface)
        polyRef_ = 0;
    transform().SetPosition(placed);
    lastPosition_ = placed;
    return onSurface;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_)
        return 0;
    const Vector3 position = transform().Position();
    // Without a current path the straight distance serves as the estimate.
    if (cornerCount_ == 0 || needsPlan_)
        return Vector3::Distance(position, destination_);
    float total = 0;
    Vector3 from = position;
    // Sums the way through the corners still ahead: from the origin via (3, 0, 0) to (3, 0, 4) it
    // is 3 + 4 = 7, not the straight 5.
    for (int i = cornerIndex_; i < cornerCount_; ++i) {
        total += Vector3::Distance(from, corners_[static_cast<std::size_t>(i)]);
        from = corners_[static_cast<std::size_t>(i)];
    }
    return total;
}

void NavMeshAgent::StepAll(float dt) {
    NavState& s = Nav();
    s.plansThisStep = 0;
    const std::size_t count = s.agents.size();
    // Stops a modulo by zero, and a division by a zero dt in the velocities.
    if (count == 0 || dt <= 0)
        return;
    // Starting at a rotating place lets agents deferred by the plan budget go first next time.
    s.rotation = (s.rotation + 1) % count;
    // With five agents and rotation 3 the order is 3, 4, 0, 1, 2. An agent enabled during the loop
    // waits for the next step.
    for (std::size_t i = 0; i < count && i < s.agents.size(); ++i) {
        NavMeshAgent* agent = s.agents[(s.rotation + i) % count];
        if (agent->IsActiveAndEnabled())
            agent->Step(dt);
    }
}

void NavMeshAgent::Step(float dt) {
    NavMeshSurface* surface = NavMeshSurface::Current();
    if (!surface || !surface->mesh_) {
        StepStraight(dt);
        return;
    }
    StepOnSurface(dt, *surface);
}

// Moves in all three dimensions straight at the destination, past any obstacle. The warning comes
// once per agent rather than every step.
void NavMeshAgent::StepStraight(float dt) {
    if (!loggedNoSurface_) {
        loggedNoSurface_ = true;
        EngineLog::Warning("NavMeshAgent " + gameObject().Name() +
                           ": no navigation surface; moving straight");
    }
    velocity_ = {};
    if (!hasDestination_ || isStopped)
        return;
    const Vector3 position = transform().Position();
    Vector3 to = destination_ - position;
    const float distance = to.Magnitude();
    // Never goes past the stopping distance: at speed 5 and dt 0.02 a step is 0.1, but 1.05 away
    // with a stopping distance of 1 only 0.05 is left.
    const float travel = std::min(speed * dt, distance - stoppingDistance);
    if (travel <= 0 || distance <= 1e-5f)
        return;
    const Vector3 next = position + to / distance * travel;
    transform().SetPosition(next);
    velocity_ = (next - position) / dt;
    lastPosition_ = next;
}

bool NavMeshAgent::Snap(NavMeshSurface& surface, const Vector3& position) {
    NavMeshSurface::Mesh& mesh = *surface.mesh_;
    float center[3];
    float found[3];
    ToArray(position, center);
    dtPolyRef ref = 0;
    // The small box comes first because it is cheaper and fits the usual case of an agent near the
    // ground.
    mesh.query->findNearestPoly(center, kSnapExtents, &mesh.filter, &ref, found);
    if (!ref)
        mesh.query->findNearestPoly(center, kWarpExtents, &mesh.filter, &ref, found);
    surfaceGeneration_ = mesh.generation;
    // Stored even when it is zero, so the next step tries to snap again.
    polyRef_ = ref;
    if (!ref)
        return false;
    const Vector3 snapped = FromArray(found);
    transform().SetPosition(snapped);
    lastPosition_ = snapped;
    return true;
}

// Expects a valid polyRef_ from Snap, Warp or the last move. The old path is cleared first, so a
// plan that finds nothing leaves the agent standing instead of following outdated corners.
void NavMeshAgent::Plan(NavMeshSurface& surface) {
    NavState& s = Nav();
    NavMeshSurface::Mesh& mesh = *surface.mesh_;
    ++s.plansThisStep;
    ++s.pathQueries;
    needsPlan_ = false;
    sinceplan_ = 0;
    plannedTarget_ = destination_;
    cornerCount_ = 0;
    cornerIndex_ = 0;
    partialPath_ = false;

    float start[3];
    float target[3];
    float end[3];
    ToArray(transform().Position(), start);
    ToArray(destination_, target);
    dtPolyRef endRef = 0;
    // The target need not lie on the surface; the nearest walkable point within the wide box
    // stands in for it.
    mesh.query->findNearestPoly(target, kWarpExtents, &mesh.filter, &endRef, end);
    if (!endRef)
        return;

    // A clear straight way needs no path search.
    float t = 0;
    float normal[3];
    int visited = 0;
    // Starts from the agent's own polygon. Its visited polygons are not kept: findPath reuses the
    // buffer.
    mesh.query->raycast(static_cast<dtPolyRef>(polyRef_), start, end, &mesh.filter, &t, normal,
                        s.polys.data(), &visited, kMaxPolys);
    if (t == FLT_MAX) {
        corners_[0] = FromArray(end);
        cornerCount_ = 1;
        return;
    }
    int npolys = 0;
    // An unreachable target still gives a path, to the polygon closest to it.
    mesh.query->findPath(static_cast<dtPolyRef>(polyRef_), endRef, start, end, &mesh.filter, s.polys.data(),
                         &npolys, kMaxPolys);
    if (npolys == 0)
        return;
    float goal[3] = {end[0], end[1], end[2]};
    // The path ends short of the target, so the agent heads for the nearest point of the last
    // polygon and replans from there.
    if (s.polys[static_cast<std::size_t>(npolys - 1)] != endRef) {
        partialPath_ = true;
        mesh.query->closestPointOnPoly(s.polys[static_cast<std::size_t>(npolys - 1)], end, goal, nullptr);
    }
    int n = 0;
    // Turns the corridor of polygons into the few points where the way bends, start included: 4
    // points give 3 corners.
    mesh.query->findStraightPath(start, goal, s.polys.data(), npolys, s.straight.data(), nullptr, nullptr, &n,
                                 kMaxCorners);
    // The first point is where the agent stands.
    for (int i = 1; i < n; ++i)
        corners_[static_cast<std::size_t>(cornerCount_++)] =
            FromArray(&s.straight[static_cast<std::size_t>(i) * 3]);
    // A full buffer may have cut the path off, so it is treated as partial and continued by a
    // later plan.
    if (n == kMaxCorners)
        partialPath_ = true;
}

void NavMeshAgent::StepOnSurface(float dt, NavMeshSurface& surface) {
    NavMeshSurface::Mesh& mesh = *surface.mesh_;
    Vector3 position = transform().Position();
    // Sideways the tolerance is a thousandth of a unit, in height half a unit, so small vertical
    // shifts by other code cause no snap.
    const bool movedAway =
        FlatDistance(position, lastPosition_) > 1e-3f || std::fabs(position.y - lastPosition_.y) > 0.5f;
    // In each of these cases polyRef_ no longer describes where the agent stands, and Detour
    // queries must start on the right polygon.
    if (surfaceGeneration_ != mesh.generation || polyRef_ == 0 || movedAway) {
        if (!Snap(surface, position)) {
            velocity_ = {};
            return;
        }
        position = transform().Position();
        needsPlan_ = hasDestination_;
    }
    // Every early return below leaves the agent reported as standing still.
    velocity_ = {};
    if (!hasDestination_ || isStopped)
        return;

    sinceplan_ += dt;
    // After the interval a replan is worthwhile only if the path was partial or the target has
    // moved since.
    const bool stale = sinceplan_ >= repathInterval && (partialPath_ || !(plannedTarget_ == destination_));
    // An agent refused by the budget keeps walking any corners it has.
    if ((needsPlan_ || stale) && Nav().plansThisStep < kMaxPlansPerStep)
        Plan(surface);
    if (cornerIndex_ >= cornerCount_)
        return;

    const float remaining = remainingDistance();
    float travel = speed * dt;
    // The end of a partial path is not the destination, so the stopping distance does not apply
    // there.
    if (!partialPath_)
        travel = std::min(travel, remaining - stoppingDistance);
    if (travel <= 1e-6f)
        return;

    Vector3 aim = position;
    // Spends the travel corner by corner, so a turn costs no time. From the origin with corners
    // (3, 0, 0) and (3, 0, 4), a travel of 5 uses 3 to the first and ends at (3, 0, 2).
    while (travel > 0 && cornerIndex_ < cornerCount_) {
        const Vector3 corner = corners_[static_cast<std::size_t>(cornerIndex_)];
        const float d = FlatDistance(aim, corner);
        if (d <= travel) {
            aim = corner;
            travel -= d;
            ++cornerIndex_;
        } else {
            Vector3 flat{corner.x - aim.x, 0, corner.z - aim.z};
            // d is greater than travel here and so above zero, which makes the division valid.
            aim = aim + flat / d * travel;
            travel = 0;
        }
    }
    // The corners are used up but the target is not reached; the next step plans onward.
    if (cornerIndex_ >= cornerCount_ && partialPath_)
        needsPlan_ = true;

    float start[3];
    float end[3];
    float result[3];
    ToArray(position, start);
    ToArray(aim, end);
    std::array<dtPolyRef, kMaxVisited> visited{};
    int nvisited = 0;
    // The move is held inside the walkable area and slides along its borders, so the result can
    // differ from aim.
    if (dtStatusFailed(mesh.query->moveAlongSurface(static_cast<dtPolyRef>(polyRef_), start, end,
                                                    &mesh.filter, result, visited.data(), &nvisited,
                                                    kMaxVisited)))
        return;
    // The last polygon visited holds the new position and is where the next query starts.
    if (nvisited > 0)
        polyRef_ = visited[static_cast<std::size_t>(nvisited - 1)];
    float height = result[1];
    // moveAlongSurface does not settle the height, so it is read from the polygon's detail mesh;
    // on failure the height from the move stays.
    if (dtStatusSucceed(mesh.query->getPolyHeight(static_cast<dtPolyRef>(polyRef_), result, &height)))
        result[1] = height;
    const Vector3 next = FromArray(result);
    transform().SetPosition(next);
    // Taken from the real movement, so an agent held back by a border reports less than its speed.
    velocity_ = (next - position) / dt;
    // Marks the move as the agent's own, or the next step would snap and replan.
    lastPosition_ = next;
}

}  // namespace platform
