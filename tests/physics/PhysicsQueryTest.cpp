/*
 * Checks the physics queries, overlap spheres and raycasts, against shapes whose scaled and
 * rotated surfaces are worked out by hand. Tables of cases place probes just short of and just
 * beyond a surface, so a mistake in scale or rotation changes the answer. Further tests cover
 * masks, trigger flags, ray length, rays that start inside a collider, and large colliders. Most
 * scenes are built first and stepped once before they are queried; one test looks at changes made
 * after the step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace platform::test {
namespace {

// Each shape honours its transform's rotation and scale: a sphere of radius 0.5 scaled (2, 1, 1)
// has radius 1; a box (2, 1, 0.2) scaled (1, 1, 2) and turned 30 degrees about y; a capsule along
// x of radius 0.5 and height 3, scaled (1, 2, 2) (radius 1, straight part 1 long) and turned.
enum class Shape { Sphere, Box, Capsule };

// Returns the object rather than the collider, so callers can set a layer or convert points
// through its transform.
GameObject* MakeShape(Shape shape, const std::string& name, Vector3 position, bool trigger = false) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    Collider* collider = nullptr;
    switch (shape) {
        case Shape::Sphere: {
            // The sphere stays round and takes the largest scale: 0.5 x 2 = 1 in all directions,
            // not only along x.
            object->transform().SetLocalScale({2, 1, 1});
            auto* sphere = object->AddComponent<SphereCollider>();
            sphere->radius = 0.5f;
            collider = sphere;
            break;
        }
        case Shape::Box: {
            // Half sizes in world units become 1, 0.5 and 0.1 x 2 = 0.2.
            object->transform().SetLocalScale({1, 1, 2});
            object->transform().SetEulerAngles({0, 30, 0});
            auto* box = object->AddComponent<BoxCollider>();
            box->size = {2, 1, 0.2f};
            collider = box;
            break;
        }
        case Shape::Capsule: {
            // The length follows the x scale and the radius the larger of the other two: height 3
            // x 1, radius 0.5 x 2 = 1. The tips therefore lie 1.5 from the centre, and 3 - 2 x 1 =
            // 1 is left for the straight part.
            object->transform().SetLocalScale({1, 2, 2});
            object->transform().SetEulerAngles({0, 40, 20});
            auto* capsule = object->AddComponent<CapsuleCollider>();
            capsule->radius = 0.5f;
            capsule->height = 3;
            capsule->direction = 0;
            collider = capsule;
            break;
        }
    }
    collider->isTrigger = trigger;
    return object;
}

struct OverlapCase {
    const char* name;
    Shape shape;
    // Passes through TransformPoint, so the object's scale and rotation apply to it; the radius
    // below is not scaled.
    Vector3 probeLocal;  // in the shape object's own space
    float probeRadius;   // world units
    bool overlaps;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlapSphereTest : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapSphereTest, FindsTheShapeExactlyWhenThePobeReachesIt) {
    const OverlapCase& c = GetParam();
    GameObject* target = MakeShape(c.shape, "target", {3, 0.5f, -2});
    // A second collider well out of reach, so a query that returned everything would fail the
    // cases too.
    MakeShape(Shape::Sphere, "far", {40, 0, 40});
    FixedStep();
    std::vector<Collider*> found{nullptr, nullptr};  // cleared by the query
    Physics::OverlapSphere(target->transform().TransformPoint(c.probeLocal), c.probeRadius, found);
    std::vector<std::string> names;
    for (Collider* collider : found)
        names.push_back(collider->gameObject().Name());
    // Comparing the whole list also catches a target reported twice.
    EXPECT_EQ(names, c.overlaps ? std::vector<std::string>{"target"} : std::vector<std::string>{});
}

// SphereInside lies 0.9 up the unscaled y axis, inside only because the radius is 1.
// BoxCornerReached is 0.1 past the corner in x and in y, a distance of 0.141, just within the
// probe's 0.15. CapsuleBeyondItsTip is 1.7 - 1.5 = 0.2 from the tip, out of reach of 0.15.
const OverlapCase kOverlapCases[] = {
    {"SphereInside", Shape::Sphere, {0, 0.9f, 0}, 0.01f, true},
    // Local x is scaled by 2: 0.6 is 1.2 from the centre, 0.2 beyond the radius of 1.
    {"SphereJustOut", Shape::Sphere, {0.6f, 0, 0}, 0.15f, false},
    {"SphereJustReached", Shape::Sphere, {0.6f, 0, 0}, 0.25f, true},
    {"BoxAlongItsLongAxis", Shape::Box, {0.95f, 0, 0}, 0.01f, true},
    {"BoxBeyondItsEnd", Shape::Box, {1.2f, 0, 0}, 0.15f, false},
    // Local z is scaled by 2: 0.3 is 0.4 from the face at 0.1.
    {"BoxThinSideJustOut", Shape::Box, {0, 0, 0.3f}, 0.35f, false},
    {"BoxThinSideJustReached", Shape::Box, {0, 0, 0.3f}, 0.45f, true},
    {"BoxCornerReached", Shape::Box, {1.1f, 0.6f, 0}, 0.15f, true},
    {"CapsuleNearItsTip", Shape::Capsule, {1.45f, 0, 0}, 0.01f, true},
    {"CapsuleBeyondItsTip", Shape::Capsule, {1.7f, 0, 0}, 0.15f, false},
    // Local y is scaled by 2: 0.6 is 1.2 from the axis, 0.2 beyond the radius of 1.
    {"CapsuleSideJustOut", Shape::Capsule, {0.3f, 0.6f, 0}, 0.15f, false},
    {"CapsuleSideJustReached", Shape::Capsule, {0.3f, 0.6f, 0}, 0.25f, true},
};

INSTANTIATE_TEST_SUITE_P(Shapes, OverlapSphereTest, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RayCase {
    const char* name;
    Shape shape;
    Vector3 position;
    Vector3 origin, direction;
    // In world units from the origin, whatever the length of the direction.
    float distance;
    Vector3 normal;
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class RaycastShapeTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastShapeTest, HitsTheNearSurfaceWithItsPointNormalAndName) {
    const RayCase& c = GetParam();
    MakeShape(c.shape, "target", c.position);
    FixedStep();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, 100, hit));
    EXPECT_EQ(hit.ColliderName(), "target");
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // Built from the expected distance, not the reported one, so an error in hit.distance cannot
    // hide an error in hit.point.
    const Vector3 point = c.origin + c.direction.Normalized() * c.distance;
    EXPECT_NEAR(Vector3::Distance(hit.point, point), 0, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0, 1e-3f);
}

// Must stay above kRayCases: globals of one file are initialised from top to bottom, and the table
// reads both values.
const float kCos30 = std::cos(30 * kDeg2Rad);
const float kSin30 = std::sin(30 * kDeg2Rad);

// In BoxThinFace the half depth of 0.2 is measured along the face's normal. The ray meets the face
// at 30 degrees, so along the ray it is 0.2 / cos 30 = 0.231, which gives a distance of 9.769.
// BoxTop starts 5 above the centre and stops at the half height: 5 - 0.5 = 4.5.
const RayCase kRayCases[] = {
    // Scaled (2, 1, 1): the radius is 1.
    {"SphereFromTheSide", Shape::Sphere, {5, 0, 0}, {0, 0, 0}, {1, 0, 0}, 4, {-1, 0, 0}},
    {"SphereFromAbove", Shape::Sphere, {5, 0, 0}, {5, 10, 0}, {0, -1, 0}, 9, {0, 1, 0}},
    // The box's thin face (half depth 0.2 after scale) faces 30 degrees off -z.
    {"BoxThinFace", Shape::Box, {0, 0, 10}, {0, 0, 0}, {0, 0, 1}, 10 - 0.2f / kCos30, {-kSin30, 0, -kCos30}},
    {"BoxTop", Shape::Box, {0, 0, 10}, {0, 5, 10}, {0, -1, 0}, 4.5f, {0, 1, 0}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, RaycastShapeTest, ::testing::ValuesIn(kRayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PhysicsQueryTest : public PhysicsTest {};

TEST_F(PhysicsQueryTest, AnUprightCapsuleIsHitOnItsSideAndItsCap) {
    GameObject* pillar = GameObject::Create("pillar");
    pillar->transform().SetPosition({0, 0, 10});
    auto* capsule = pillar->AddComponent<CapsuleCollider>();
    // Radius and direction keep their defaults, and the expected numbers rest on a radius of 0.5
    // and an upright axis. The tips are then at y = 2 and -2, the straight side between 1.5 and
    // -1.5.
    capsule->height = 4;
    FixedStep();
    RaycastHit hit;
    // At height 1.2 the ray meets the straight side: 10 - 0.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast({0, 1.2f, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, {0, 0, -1}), 0, 1e-3f);
    // Straight down onto the cap: 5 - 2 = 3.
    ASSERT_TRUE(Physics::Raycast({0, 5, 10}, {0, -1, 0}, 100, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(hit.point, {0, 2, 10}), 0, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, {0, 1, 0}), 0, 1e-3f);
}

TEST_F(PhysicsQueryTest, RaysSkipTriggersUnlessAskedAndKeepToTheirMaskAndLength) {
    // Each sphere has radius 1, so the ray enters the orb at 2, the mob at 5 and the wall at 8.
    MakeShape(Shape::Sphere, "orb", {3, 0, 0}, true);
    MakeShape(Shape::Sphere, "mob", {6, 0, 0})->SetLayer(8);
    MakeShape(Shape::Sphere, "wall", {9, 0, 0})->SetLayer(3);
    FixedStep();
    const Ray ray{{0, 0, 0}, {1, 0, 0}};
    struct Case {
        int mask;
        bool queryTriggers;
        float maxDistance;
        const char* expected;  // empty: no hit
    };
    // The last two rows bracket the mob's surface at 5: a ray of 4.5 falls short, and one of
    // exactly 5 still hits. The row with 1 << 5 asks for triggers as well, but nothing is on that
    // layer.
    const Case cases[] = {
        {Physics::kAllLayers, false, 100, "mob"},
        {Physics::kAllLayers, true, 100, "orb"},
        {1 << 3, false, 100, "wall"},
        {(1 << 3) | (1 << 8), false, 100, "mob"},
        {1 << 5, true, 100, ""},
        {Physics::kAllLayers, false, 4.5f, ""},
        {Physics::kAllLayers, false, 5, "mob"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast(ray, c.maxDistance, hit, c.mask, c.queryTriggers);
        EXPECT_EQ(any ? hit.ColliderName() : "", c.expected) << c.mask << " " << c.maxDistance;
    }
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(ray, 100, hits, Physics::kAllLayers, true);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.ColliderName());
    // The hits are expected from the nearest to the farthest.
    EXPECT_EQ(names, (std::vector<std::string>{"orb", "mob", "wall"}));
}

TEST_F(PhysicsQueryTest, ARayFromInsideAColliderDoesNotHitIt) {
    MakeShape(Shape::Sphere, "mob", {0, 0, 0});
    MakeShape(Shape::Sphere, "wall", {5, 0, 0});
    FixedStep();
    RaycastHit hit;
    // The ray starts at the mob's centre and passes out through its surface without a hit, so the
    // wall behind it is the first.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
    EXPECT_EQ(hit.ColliderName(), "wall");
    // On this side there is nothing but the mob's own surface, seen from inside.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, 100, hit));
    // A direction of zero length is answered with no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, hit));
}

TEST_F(PhysicsQueryTest, OverlapSphereKeepsToItsMaskAndTriggerFlag) {
    MakeShape(Shape::Sphere, "player", {0, 0, 0});
    MakeShape(Shape::Sphere, "mob", {1, 0, 0})->SetLayer(8);
    MakeShape(Shape::Sphere, "orb", {0, 0, 1}, true)->SetLayer(9);
    // On the mob's layer, so the mask cannot exclude it; distance does, as its surface is 8 away
    // and the probe reaches 2.
    MakeShape(Shape::Sphere, "farMob", {9, 0, 0})->SetLayer(8);
    FixedStep();
    struct Case {
        int mask;
        bool queryTriggers;
        std::vector<std::string> expected;
    };
    // A mask of 0 selects no layer and finds nothing, even with triggers included.
    const Case cases[] = {
        {Physics::kAllLayers, true, {"mob", "orb", "player"}},
        {Physics::kAllLayers, false, {"mob", "player"}},
        {(1 << 8) | (1 << 9), true, {"mob", "orb"}},
        {1 << 8, true, {"mob"}},
        {0, true, {}},
    };
    std::vector<Collider*> found;
    for (const Case& c : cases) {
        Physics::OverlapSphere({0, 0, 0}, 2, found, c.mask, c.queryTriggers);
        std::vector<std::string> names;
        for (Collider* collider : found)
            names.push_back(collider->gameObject().Name());
        // Sorted by name, so the test does not depend on the order in which the query returns
        // colliders.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.expected) << c.mask;
    }
}

TEST_F(PhysicsQueryTest, QueriesSeeCollidersAddedSinceTheStepWithTheirFieldsAndLeaveGoneOnes) {
    GameObject* mob = MakeShape(Shape::Sphere, "mob", {0, 0, 0});
    FixedStep();
    // Added and sized after the step: seen as it is now.
    GameObject* orb = GameObject::Create("orb");
    orb->transform().SetPosition({5, 0, 0});
    orb->AddComponent<SphereCollider>()->radius = 2;
    std::vector<Collider*> found;
    // Reaches the orb only with the radius of 2 set after AddComponent: its surface is then at x =
    // 3, while a radius of 0.5 would put it at 4.5.
    Physics::OverlapSphere({3.5f, 0, 0}, 0.1f, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().Name(), "orb");
    Destroy(mob);
    // No step lies between Destroy and this query, so a destroyed collider must drop out at once.
    Physics::OverlapSphere({0, 0, 0}, 0.1f, found);
    EXPECT_TRUE(found.empty());
    // A move is seen from the next step, or at once after SyncTransforms.
    orb->transform().SetPosition({20, 0, 0});
    // Without this call the query below would still work from the orb's old place at x = 5.
    Physics::SyncTransforms();
    Physics::OverlapSphere({20, 0, 0}, 0.1f, found);
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(PhysicsQueryTest, AFloorFarLargerThanACellIsFoundEverywhere) {
    GameObject* floor = GameObject::Create("floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
    FixedStep();
    RaycastHit hit;
    // The slanted rays land well away from the centre: the second falls 10 and drifts 3 in x and 2
    // in z, to (-87, 0, 72), and the third ends near the floor's corner.
    for (Vector3 at : {Vector3{0, 10, 0}, Vector3{-90, 10, 70}, Vector3{95, 3, -95}}) {
        ASSERT_TRUE(Physics::Raycast(at, {0.3f, -1, 0.2f}, 100, hit));
        EXPECT_EQ(hit.ColliderName(), "floor");
        // The top face is at -0.5 + 0.5 = 0.
        EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    }
    std::vector<Collider*> found;
    Physics::OverlapSphere({60, 0.2f, -60}, 0.5f, found);
    // The floor spans many cells but must be reported once.
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(PhysicsQueryTest, LayerCollisionSettingsAreSymmetricAndChecked) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 7));
    // Set in the order (7, 4) and read in both orders, since a pair has no direction.
    Physics::IgnoreLayerCollision(7, 4);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 7));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 4));
    // Ignoring a pair of layers leaves collisions within either layer as they were.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 4));
    // A layer number out of range is ignored when set and reads back as false, as does the
    // negative one below.
    Physics::IgnoreLayerCollision(4, 40);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 40));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 4));
}

}  // namespace
}  // namespace platform::test
