// The platform pieces the editor stands on: exact face normals of boxes, gravity on rigid bodies
// and the mouse movement axes.
#include <gtest/gtest.h>

#include "base/ResetRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Time.h"

namespace tqv::test {
namespace {

using platform::Vector3;

// Engine, input and physics are reached through static calls, so their state would leak from one
// test into the next. It is reset before the test as well as after, which also covers what other
// fixtures in the same program left behind.
class PlatformAdditionsTest : public ::testing::Test {
protected:
    void SetUp() override { base::ResetRegistry::ResetAll(); }
    void TearDown() override { base::ResetRegistry::ResetAll(); }
};

struct FaceCase {
    Vector3 origin;
    Vector3 normal;
};

// A ray towards the centre of a box lying off the origin, from each side, comes back with the face's
// axis exactly, as the editor compares normals with the unit axes.
TEST_F(PlatformAdditionsTest, ABoxReturnsTheExactAxisOfTheFaceARayEnters) {
    const Vector3 center{3, 1, -2};
    platform::GameObject* box = platform::GameObject::Create("box");
    box->transform().SetPosition(center);
    box->AddComponent<platform::BoxCollider>();
    // The box was moved and no engine step has run, so the physics side is told of the new
    // position before the rays are cast.
    platform::Physics::SyncTransforms();
    // The origins are slightly off the axis through the centre, so the rays are oblique and a
    // normal taken from the ray's direction would not match.
    const FaceCase cases[] = {
        {{10, 1.2f, -2.3f}, {1, 0, 0}},   {{-10, 0.9f, -1.8f}, {-1, 0, 0}}, {{3.1f, 10, -2.2f}, {0, 1, 0}},
        {{2.8f, -10, -1.9f}, {0, -1, 0}}, {{3.3f, 1.1f, 10}, {0, 0, 1}},    {{2.9f, 0.8f, -10}, {0, 0, -1}},
    };
    for (const FaceCase& c : cases) {
        platform::RaycastHit hit;
        // This point lies on the line from the centre to the origin, a thousandth of the way out.
        // For the first case x is 3 + 7 * 0.001 = 3.007, and the ray still heads for the centre.
        const Vector3 toward = center + (c.origin - center) * 0.001f;
        ASSERT_TRUE(platform::Physics::Raycast(c.origin, (toward - c.origin).Normalized(), 100, hit));
        EXPECT_EQ(hit.normal, c.normal);
    }
}

TEST_F(PlatformAdditionsTest, OnlyABodyThatUsesGravityAndIsNotKinematicFalls) {
    struct Case {
        bool kinematic;
        bool gravity;
        bool falls;
    };
    const Case cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
    // Kept in the order of the cases, since the check below pairs the two by index.
    std::vector<platform::Rigidbody*> bodies;
    for (const Case& c : cases) {
        auto* body = platform::GameObject::Create("body")->AddComponent<platform::Rigidbody>();
        body->isKinematic = c.kinematic;
        body->useGravity = c.gravity;
        bodies.push_back(body);
    }
    constexpr int kSteps = 10;
    for (int i = 0; i < kSteps; ++i)
        platform::Engine::Step(platform::Time::FixedDeltaTime());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const float y = bodies[i]->transform().Position().y;
        if (cases[i].falls) {
            // Speed grows by 9.81 times the step length in each step, so with a step of 0.02
            // seconds ten steps would give -1.962.
            EXPECT_NEAR(bodies[i]->velocity.y, -9.81f * kSteps * platform::Time::FixedDeltaTime(), 1e-3f);
            EXPECT_LT(y, 0);
        } else {
            EXPECT_EQ(y, 0);
        }
    }
}

TEST_F(PlatformAdditionsTest, TheMouseAxesAreATenthOfThePointerMovementOfTheFrame) {
    using platform::Input;
    using platform::InputEvent;
    // The first move gives the pointer a known place, so the second is a movement of 20 to the
    // right and -10 in y, and a tenth of that is 2 and -1.
    Input::Queue({.kind = InputEvent::Kind::PointerMove, .position = {100, 100}});
    platform::Engine::Step(platform::Time::FixedDeltaTime());
    Input::Queue({.kind = InputEvent::Kind::PointerMove, .position = {120, 90}});
    platform::Engine::Step(platform::Time::FixedDeltaTime());
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
    // A frame without a move event must bring both axes back to zero; a value kept from the last
    // movement would go on turning the camera.
    platform::Engine::Step(platform::Time::FixedDeltaTime());
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0);
}

}  // namespace
}  // namespace tqv::test
