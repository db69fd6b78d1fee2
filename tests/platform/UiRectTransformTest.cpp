#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace platform {
namespace {

class UiRectTransformTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(UiRectTransformTest, AnchoredPositionIsTheLocalPosition) {
    auto* rect = GameObject::Create("node")->AddComponent<RectTransform>();
    rect->transform().SetLocalPosition({1, 2, 3});
    rect->SetAnchoredPosition({10, 20});
    EXPECT_EQ(rect->AnchoredPosition3D(), (Vector3{10, 20, 3}));
    EXPECT_EQ(rect->transform().LocalPosition(), (Vector3{10, 20, 3}));
}

TEST_F(UiRectTransformTest, WorldCornersFollowPivotSizeAndTheParentsPlacement) {
    GameObject* canvas = GameObject::Create("canvas");
    canvas->transform().SetPosition({100, 50, 0});
    canvas->transform().SetLocalScale({2, 2, 1});
    GameObject* node = GameObject::Create("node", &canvas->transform());
    auto* rect = node->AddComponent<RectTransform>();
    rect->sizeDelta = {40, 20};
    rect->pivot = {0, 1};
    rect->SetAnchoredPosition({10, 0});

    EXPECT_EQ(rect->LocalRect(), (Rect{0, -20, 40, 20}));
    std::vector<Vector3> corners = rect->WorldCorners();
    ASSERT_EQ(corners.size(), 4u);
    ExpectNear(corners[0], {120, 10, 0});  // bottom-left
    ExpectNear(corners[1], {120, 50, 0});  // top-left
    ExpectNear(corners[2], {200, 50, 0});  // top-right
    ExpectNear(corners[3], {200, 10, 0});  // bottom-right
}

}  // namespace
}  // namespace platform
