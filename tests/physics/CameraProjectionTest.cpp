/*
 * Checks the camera's conversions between world, viewport and screen against points worked out by
 * hand, in both directions and for both kinds of projection. The fixture fixes the screen at 200 x
 * 100, and the expected numbers rest on the aspect of 2 that follows. Rays from the camera are
 * checked directly and by casting them at a floor. The last tests cover which camera counts as the
 * main one and inputs that would lead to a division by zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsTestSupport.h"
#include "platform/Camera.h"
#include "platform/Screen.h"

namespace platform::test {
namespace {

class CameraProjectionTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Set before any camera converts a point, since the aspect comes from the screen size.
        Screen::SetSize(200, 100);
    }
    void TearDown() override {
        // The screen size is static and outlives the fixture, so it must not stay at this test's
        // value for the tests that follow.
        Screen::SetSize(1920, 1080);
        PhysicsTest::TearDown();
    }

    // Perspective, 90 degrees high, at (0, 0, -10) looking along +z.
    static Camera* Perspective() {
        GameObject* object = GameObject::Create("perspective");
        object->transform().SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        // Half of 90 degrees has a tangent of 1, so half the view's height equals the depth.
        camera->fieldOfView = 90;
        return camera;
    }
    // Orthographic, 10 high, 10 above the ground looking down with +z as the screen's up.
    static Camera* TopDown() {
        GameObject* object = GameObject::Create("topDown");
        object->transform().SetPosition({0, 10, 0});
        object->transform().SetRotation(Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}));
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = true;
        // This is half the height: 5 gives a view 10 high and, at aspect 2, 20 wide.
        camera->orthographicSize = 5;
        return camera;
    }
};

// Compares by distance, so one tolerance covers all three components, in world units and in pixels
// alike.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(Vector3::Distance(actual, expected), 0, 1e-3f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vector3 world;
    // In both viewport and screen points z is the depth in world units along the view direction,
    // which makes the way back to a world point unique.
    Vector3 viewport;
    Vector3 screen;
};

TEST_F(CameraProjectionTest, ProjectsKnownPointsBothWays) {
    // PerspectiveUpperRight: 0.5 + 10 / 40 = 0.75 and 0.5 + 5 / 20 = 0.75, or pixel (150, 75).
    // TopDownCornerHigher: a point 4 up lies 6 below the camera at height 10, yet stays in the
    // corner because an orthographic view does not widen with depth.
    const ProjectionCase cases[] = {
        {"PerspectiveCentre", false, {0, 0, 0}, {0.5f, 0.5f, 10}, {100, 50, 10}},
        // Aspect 2: at depth 10 the view is 40 wide and 20 high.
        {"PerspectiveUpperRight", false, {10, 5, 0}, {0.75f, 0.75f, 10}, {150, 75, 10}},
        {"PerspectiveFarCorner", false, {-40, -20, 10}, {0, 0, 20}, {0, 0, 20}},
        {"TopDownCentre", true, {0, 0, 0}, {0.5f, 0.5f, 10}, {100, 50, 10}},
        // 20 wide and 10 high whatever the depth; +x is right, +z is up on the screen.
        {"TopDownOffCentre", true, {4, 0, 2.5f}, {0.7f, 0.75f, 10}, {140, 75, 10}},
        {"TopDownCornerHigher", true, {-10, 4, -5}, {0, 0, 6}, {0, 0, 6}},
    };
    Camera* perspective = Perspective();
    Camera* topDown = TopDown();
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = c.orthographic ? topDown : perspective;
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraProjectionTest, AGroundPointUnderEachScreenCornerIsFoundByItsRay) {
    GameObject* floor = GameObject::Create("floor");
    // With a height of 1 this puts the floor's top face at y = 0, where the expected ground points
    // lie.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {100, 1, 100};
    FixedStep();
    struct Case {
        bool orthographic;
        Vector3 screen;
        Vector3 ground;
    };
    // Pixel (200, 100) is the upper right corner, half of 20 to the right and half of 10 up the
    // screen, so its ray lands on (10, 0, 5).
    const Case cases[] = {
        {true, {0, 0, 0}, {-10, 0, -5}},
        {true, {200, 100, 0}, {10, 0, 5}},
        {true, {100, 50, 0}, {0, 0, 0}},
    };
    Camera* topDown = TopDown();
    for (const Case& c : cases) {
        const Ray ray = topDown->ScreenPointToRay(c.screen);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, 100, hit));
        EXPECT_EQ(hit.ColliderName(), "floor");
        ExpectNear(hit.point, c.ground);
    }
    // Tilted down 45 degrees from 10 up and 10 back: the centre looks at the origin, the bottom edge
    // (45 + 45 = 90 degrees down with a 90-degree view) straight down.
    Camera* tilted = Perspective();
    tilted->transform().SetPosition({0, 10, -10});
    tilted->transform().SetRotation(Quaternion::LookRotation({0, -1, 1}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(tilted->ViewportPointToRay({0.5f, 0.5f, 0}), 100, hit));
    ExpectNear(hit.point, {0, 0, 0});
    // Viewport y runs upwards, so 0 is the bottom edge.
    ASSERT_TRUE(Physics::Raycast(tilted->ViewportPointToRay({0.5f, 0, 0}), 100, hit));
    ExpectNear(hit.point, {0, 0, -10});
}

TEST_F(CameraProjectionTest, APerspectiveRayStartsOnTheNearPlaneAndSpreadsWithTheView) {
    Camera* camera = Perspective();
    const Ray ray = camera->ViewportPointToRay({1, 0.5f, 0});
    // At unit depth the right edge is tan 45 x aspect 2 = 2 to the side.
    ExpectNear(ray.direction, Vector3{2, 0, 1}.Normalized());
    // At near distance n the right edge is 2n to the side, so the origin is (2n, 0, -10 + n) and
    // not the camera's own position.
    ExpectNear(ray.origin, {2 * camera->nearClipPlane, 0, -10 + camera->nearClipPlane});
}

TEST_F(CameraProjectionTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = Perspective();
    // An enabled camera without the tag does not count.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = TopDown();
    first->gameObject().SetTag("MainCamera");
    Camera* second = Perspective();
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    // Enabling again puts the camera behind those that stayed enabled, so the order is that of
    // enabling, not of creation.
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().SetActive(false);
    // Deactivating the object takes its camera out just as disabling the component does.
    EXPECT_EQ(Camera::main(), first);
    Destroy(&first->gameObject());
    // The destroyed camera is gone from the lookup at once, and the second is still inactive.
    EXPECT_EQ(Camera::main(), nullptr);
    untagged->gameObject().SetTag("MainCamera");
    // A tag given long after the camera was enabled is honoured without enabling it again.
    EXPECT_EQ(Camera::main(), untagged);
}

TEST_F(CameraProjectionTest, APointOnTheCameraPlaneStaysFinite) {
    Camera* camera = Perspective();
    // The point shares the camera's z of -10, so its depth is 0 and a plain perspective divide
    // would give infinity or NaN.
    const Vector3 v = camera->WorldToViewportPoint({1, 1, -10});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    Screen::SetSize(0, 0);
    // With no screen, width over height would be 0 / 0; the aspect falls back to 1.
    EXPECT_EQ(camera->aspect(), 1);
    // Turning pixels into viewport units divides by the screen size too, so this path needs its
    // own check.
    const Vector3 w = camera->ScreenToWorldPoint({0, 0, 5});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

}  // namespace
}  // namespace platform::test
