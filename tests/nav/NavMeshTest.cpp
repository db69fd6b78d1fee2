/*
 * Checks how agents walk a navigation surface built from box colliders, and how they behave when
 * there is none. A scene is put together in a set order: ground and obstacles, then the build,
 * then agents with destinations. The engine is stepped by hand in frames of 0.02 s, so the
 * distance an agent can cover is its speed times 0.02 per frame, and the frame counts below follow
 * from that. The current surface outlives a single object, so the registry is reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/ResetRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/Transform.h"
#include "support/AllocationCount.h"

namespace platform {
namespace {

constexpr int kGroundLayer = 8;
constexpr int kWallLayer = 9;
constexpr float kFrame = 0.02f;

// Leaves out y, so the small height tolerance allowed for agents on the surface does not count as
// distance from the goal.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The raw pointers handed out by the helpers are never deleted by the tests and are not used after
// the next ResetAll. Tests that loop over cases call ResetAll themselves, because SetUp runs once
// per test and not once per case.
class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override { tqv::base::ResetRegistry::ResetAll(); }
    void TearDown() override { tqv::base::ResetRegistry::ResetAll(); }

    // A 20 x 20 ground with its top at y = 0 under a map object.
    NavMeshSurface* MakeMap() {
        GameObject* map = GameObject::Create("Map");
        auto* surface = map->AddComponent<NavMeshSurface>();
        surface->walkableLayerMask = 1 << kGroundLayer;
        surface->obstacleLayerMask = 1 << kWallLayer;
        // The centre at -0.5 plus half the height of 1 puts the top at 0, and the ground spans -10
        // to 10 in x and z. Building is left to the caller, so that obstacles can still be added
        // before it.
        AddBox(map, "Ground", kGroundLayer, {0, -0.5f, 0}, {20, 1, 20});
        return surface;
    }

    static BoxCollider* AddBox(GameObject* map, const char* name, int layer, Vector3 position, Vector3 size) {
        GameObject* box = GameObject::Create(name, &map->transform());
        box->SetLayer(layer);
        box->transform().SetPosition(position);
        auto* collider = box->AddComponent<BoxCollider>();
        collider->size = size;
        return collider;
    }

    static NavMeshAgent* MakeAgent(const char* name, Vector3 at) {
        GameObject* mob = GameObject::Create(name);
        mob->transform().SetPosition(at);
        return mob->AddComponent<NavMeshAgent>();
    }
};

TEST_F(NavMeshTest, BuildNeedsNonTriggerGroundOnTheWalkableLayers) {
    struct Case {
        const char* what;
        int layer;
        bool trigger;
        bool built;
    };
    const Case cases[] = {
        {"ground box", kGroundLayer, false, true},
        {"trigger only", kGroundLayer, true, false},
        {"box on the obstacle layer only", kWallLayer, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tqv::base::ResetRegistry::ResetAll();
        GameObject* map = GameObject::Create("Map");
        auto* surface = map->AddComponent<NavMeshSurface>();
        surface->walkableLayerMask = 1 << kGroundLayer;
        surface->obstacleLayerMask = 1 << kWallLayer;
        // The trigger flag is set through the returned collider before BuildNavMesh reads the
        // scene.
        AddBox(map, "Box", c.layer, {0, -0.5f, 0}, {10, 1, 10})->isTrigger = c.trigger;
        LogCapture log;
        EXPECT_EQ(surface->BuildNavMesh(), c.built);
        EXPECT_EQ(surface->IsBuilt(), c.built);
        // A failed build must not make its surface the current one, and the error must appear in
        // exactly the failing cases.
        EXPECT_EQ(NavMeshSurface::Current() == surface, c.built);
        EXPECT_EQ(log.ContainsError("NavMeshSurface Map"), !c.built);
    }
}

TEST_F(NavMeshTest, AgentWalksAroundAWallAndNeverThroughIt) {
    NavMeshSurface* surface = MakeMap();
    // A wall across the middle, open only at its far end (z > 4).
    AddBox(&surface->gameObject(), "Wall", kWallLayer, {0, 1, -3}, {1, 2, 14});
    ASSERT_TRUE(surface->BuildNavMesh());
    // The wall covers x from -0.5 to 0.5 and z from -10 to 4, which blocks the straight line at z
    // = 0. The second ray stays at x = -5 and never meets it.
    EXPECT_FALSE(surface->RaycastClear({-5, 0, 0}, {5, 0, 0}));
    EXPECT_TRUE(surface->RaycastClear({-5, 0, 0}, {-5, 0, 6}));

    NavMeshAgent* agent = MakeAgent("Mob", {-5, 0, 0});
    agent->speed = 5;
    agent->SetDestination({5, 0, 0});
    Engine::Step(kFrame);
    // A path that touched both wall corners would measure about 6.02 + 1 + 6.02 = 13.04, so 13.5
    // also requires the route to keep clear of the corners, even after the 0.1 walked in the first
    // step.
    EXPECT_GT(agent->remainingDistance(), 13.5f);  // the way round, not the straight 10

    Transform& t = agent->transform();
    // 400 frames at 5 units per second allow 40 units, far more than the detour needs. The limit
    // ends the loop if the agent gets stuck, and the distance check after it then fails.
    for (int frame = 0; frame < 400 && Flat(t.Position(), {5, 0, 0}) > 0.05f; ++frame) {
        Engine::Step(kFrame);
        const Vector3 p = t.Position();
        // One frame moves the agent 0.1 at most, so it cannot cross the wall's thickness of 1
        // between two of these checks.
        ASSERT_FALSE(std::fabs(p.x) < 0.5f && p.z < 4) << p.x << ", " << p.z;
        ASSERT_NEAR(p.y, 0, 0.3f);
    }
    EXPECT_LT(Flat(t.Position(), {5, 0, 0}), 0.05f);
    EXPECT_NEAR(agent->remainingDistance(), 0, 0.05f);
}

TEST_F(NavMeshTest, AgentStopsAtItsStoppingDistanceAndStandsStill) {
    for (float stopping : {0.0f, 1.5f, 4.0f}) {
        SCOPED_TRACE(stopping);
        tqv::base::ResetRegistry::ResetAll();
        ASSERT_TRUE(MakeMap()->BuildNavMesh());
        NavMeshAgent* agent = MakeAgent("Mob", {-6, 0, 2});
        agent->speed = 4;
        agent->stoppingDistance = stopping;
        agent->SetDestination({6, 0, 2});
        Engine::Step(kFrame);
        // Full speed is expected after the very first step, with no run-up.
        EXPECT_NEAR(agent->velocity().Magnitude(), 4, 0.05f);
        // The goal is 12 away and 300 frames at speed 4 cover up to 24, so the agent has long
        // arrived and any later drift would show.
        Engine::Run(300, kFrame);
        EXPECT_NEAR(Flat(agent->transform().Position(), {6, 0, 2}), stopping, 0.05f);
        // The remaining distance counts to the destination itself and not to the stopping point,
        // so it ends at the stopping distance: 1.5 left for 1.5, not 0.
        EXPECT_NEAR(agent->remainingDistance(), stopping, 0.05f);
        EXPECT_EQ(agent->velocity(), Vector3{});
    }
}

TEST_F(NavMeshTest, StoppedOrResetAgentsDoNotMove) {
    ASSERT_TRUE(MakeMap()->BuildNavMesh());
    NavMeshAgent* stopped = MakeAgent("Stopped", {-6, 0, 0});
    NavMeshAgent* reset = MakeAgent("Reset", {-6, 0, 3});
    stopped->SetDestination({6, 0, 0});
    reset->SetDestination({6, 0, 3});
    Engine::Step(kFrame);
    // Both agents are halted only after a step with a path, so the test covers stopping on the way
    // and not a start that never happened.
    stopped->isStopped = true;
    reset->ResetPath();
    const Vector3 a = stopped->transform().Position();
    const Vector3 b = reset->transform().Position();
    Engine::Run(50, kFrame);
    EXPECT_EQ(stopped->transform().Position(), a);
    EXPECT_EQ(reset->transform().Position(), b);
    EXPECT_FALSE(reset->hasPath());
    EXPECT_EQ(reset->remainingDistance(), 0);

    // Clearing the flag is enough to go on: isStopped only pauses the path, whereas ResetPath
    // drops it.
    stopped->isStopped = false;
    Engine::Run(5, kFrame);
    EXPECT_GT(stopped->transform().Position().x, a.x);

    // Back from the pool: the old path is gone.
    stopped->gameObject().SetActive(false);
    stopped->gameObject().SetActive(true);
    const Vector3 c = stopped->transform().Position();
    Engine::Run(5, kFrame);
    EXPECT_FALSE(stopped->hasPath());
    EXPECT_EQ(stopped->transform().Position(), c);
}

TEST_F(NavMeshTest, WarpPlacesTheAgentOnTheNearestWalkablePoint) {
    NavMeshSurface* surface = MakeMap();
    AddBox(&surface->gameObject(), "Pillar", kWallLayer, {0, 1, 0}, {2, 2, 2});
    ASSERT_TRUE(surface->BuildNavMesh());
    struct Case {
        const char* what;
        Vector3 asked;
        float minX, maxX;  // where x must end
        float z;
    };
    // The ground ends at x = 10 and the pillar's side is at x = 1, so the limits 9.6 and 1.4 both
    // ask for at least 0.4 of clearance. The first case asks for y = 3 and must land at ground
    // height.
    const Case cases[] = {
        {"on the ground", {-5, 3, 2}, -5.05f, -4.95f, 2},
        {"beyond the edge", {30, 0, 2}, 9.0f, 9.6f, 2},      // the edge less the agent's radius
        {"inside the pillar", {0.8f, 0, 0}, 1.4f, 2.0f, 0},  // pushed out to the pillar's side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent* agent = MakeAgent("Mob", {});
        // Warp reports success even when it had to move the asked point.
        EXPECT_TRUE(agent->Warp(c.asked));
        const Vector3 p = agent->transform().Position();
        EXPECT_GE(p.x, c.minX);
        EXPECT_LE(p.x, c.maxX);
        EXPECT_NEAR(p.z, c.z, 0.3f);
        EXPECT_NEAR(p.y, 0, 0.3f);
    }
}

TEST_F(NavMeshTest, WithoutASurfaceAgentsMoveStraightAndLogOnce) {
    NavMeshAgent* agent = MakeAgent("Mob", {0, 0, 0});
    agent->speed = 2;
    agent->stoppingDistance = 1;
    LogCapture log;
    // With no surface Warp returns false, yet still puts the agent exactly where it was asked to
    // go.
    EXPECT_FALSE(agent->Warp({1, 0, 1}));
    EXPECT_EQ(agent->transform().Position(), (Vector3{1, 0, 1}));
    agent->SetDestination({1, 0, 6});
    Engine::Step(kFrame);
    EXPECT_NEAR(agent->velocity().z, 2, 1e-3f);
    Engine::Run(200, kFrame);
    // From z = 1 towards z = 6 with a stopping distance of 1 the agent halts at 5. Those 4 units
    // take 100 frames at 0.04 each, half of what is run.
    EXPECT_NEAR(agent->transform().Position().z, 5, 1e-3f);
    EXPECT_EQ(agent->velocity(), Vector3{});
    const auto warnings = std::count_if(log.Lines().begin(), log.Lines().end(), [](const LogLine& line) {
        return line.text.find("no navigation surface") != std::string::npos;
    });
    // The warp and some 200 steps all lack a surface, but the warning may appear just once.
    EXPECT_EQ(warnings, 1);
}

TEST_F(NavMeshTest, AgentsRejoinARebuiltSurface) {
    NavMeshSurface* surface = MakeMap();
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = MakeAgent("Mob", {-6, 0, 0});
    agent->SetDestination({6, 0, 0});
    Engine::Run(10, kFrame);
    // The second build happens while the agent is on its way. No new destination is set, so the
    // agent has to find its route on the rebuilt surface by itself.
    ASSERT_TRUE(surface->BuildNavMesh());
    Engine::Run(300, kFrame);
    EXPECT_LT(Flat(agent->transform().Position(), {6, 0, 0}), 0.05f);
}

TEST_F(NavMeshTest, ThreeHundredAgentsChaseAMovingTargetCheaply) {
    NavMeshSurface* surface = MakeMap();
    AddBox(&surface->gameObject(), "Pillar", kWallLayer, {0, 1, 0}, {2, 2, 2});
    ASSERT_TRUE(surface->BuildNavMesh());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 300; ++i) {
        // 299 * 0.021 is about 6.28, so the agents are spread over one full circle of radius 8.
        const float angle = static_cast<float>(i) * 0.021f;
        agents.push_back(MakeAgent("Mob", {8 * std::cos(angle), 0, 8 * std::sin(angle)}));
        agents.back()->speed = 4;
        agents.back()->stoppingDistance = 0.5f;
    }
    Vector3 player{};
    auto chase = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            // The target circles at radius 3, clear of the pillar, and moves 0.03 per frame
            // against the agents' 0.08. The angle restarts at 0 with each call of chase.
            player = {3 * std::cos(static_cast<float>(f) * 0.01f), 0,
                      3 * std::sin(static_cast<float>(f) * 0.01f)};
            for (NavMeshAgent* agent : agents)
                agent->SetDestination(player);
            Engine::Step(kFrame);
        }
    };
    chase(60);  // warm-up
    // Both counters are read after the warm-up, so allocations and plans made while the crowd
    // starts up are not counted.
    const long queries = NavMeshAgent::PathQueryCount();
    const auto allocations = test::AllocationCount();
    chase(100);
    EXPECT_EQ(test::AllocationCount(), allocations);
    // Far fewer plans than one per agent and step, and never more than the per-step budget.
    EXPECT_LE(NavMeshAgent::PathQueryCount() - queries, 100 * 24);
    // At least one new plan is required, or agents that never replan would pass the upper limit of
    // 2400, which compares with 30000 calls of SetDestination.
    EXPECT_GT(NavMeshAgent::PathQueryCount() - queries, 0);
    int close = 0;
    for (NavMeshAgent* agent : agents)
        close += Flat(agent->transform().Position(), player) < 4 ? 1 : 0;
    // Up to 49 stragglers are tolerated, since agents start on all sides and some must pass the
    // pillar.
    EXPECT_GT(close, 250);
}

}  // namespace
}  // namespace platform
