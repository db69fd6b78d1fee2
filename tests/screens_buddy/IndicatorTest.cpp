// The off-screen indicator: when a target counts as on screen, where the arrow goes on the border
// rectangle, and what it shows each frame for a target off screen, on screen and gone.
#include <cmath>

#include "BuddyScreenFixture.h"
#include "battle/links/IItemIndicator.h"
#include "framework/AssetKey.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "screens/run/UIIndicator.h"

namespace tqv::test {
namespace {

using platform::Vector3;

// Runs each test on a 1920 by 1080 screen, which the centre (960, 540) and the bounds (864, 486)
// used below are worked out from. A test needing another size must recompute those figures too.
class Indicator : public BuddyScreenFixture {
protected:
    void SetUp() override {
        BuddyScreenFixture::SetUp();
        platform::Screen::SetSize(1920, 1080);
    }
};

// The edges themselves count as off screen: x = 0 and x = 1920 fail, while 1 and 1919.5 pass. Only
// x and y decide, so a point with a negative depth still passes.
TEST_F(Indicator, OnScreenMeansStrictlyInsideTheScreenAndDepthIsIgnored) {
    struct Case {
        Vector3 p;
        bool visible;
    };
    const Case cases[] = {
        {{0, 500, 5}, false},    {{500, 0, 5}, false}, {{1920, 500, 5}, false},
        {{500, 1080, 5}, false}, {{1, 1, 5}, true},    {{1919.5f, 1079.5f, 5}, true},
        {{960, 540, -30}, true},  // behind the camera
        {{-5, 540, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIIndicator::IsTargetVisible(c.p), c.visible) << c.p.x << "," << c.p.y;
}

TEST_F(Indicator, TheArrowSitsWhereTheRayFromTheCentreLeavesTheBoundRectangle) {
    const Vector3 centre{960, 540, 0};
    const Vector3 bounds{864, 486, 0};  // 0.9 of the half screen
    struct Case {
        Vector3 target;
        Vector3 arrow;
    };
    // First row: the target lies (540, 1460) from the centre. Cutting the ray at the vertical
    // bound 486 gives x = 486 * 540 / 1460, about 180, which is within 864, so the top edge holds
    // the arrow. In the second row the offset (4040, 60) reaches x = 864 first, at y about 13
    // above the centre.
    const Case cases[] = {
        {{1500, 2000, 0}, {960 + 486.0f * 540 / 1460, 1026, 0}},   // up and right, through the top
        {{5000, 600, 0}, {1824, 540 + 864.0f * 60 / 4040, 0}},     // far right, within the vertical bound
        {{960, 3000, 0}, {960, 1026, 0}},                          // straight up
        {{960, -900, 0}, {960, 54, 0}},                            // straight down
        {{-100, 540, 0}, {96, 540, 0}},                            // left
        {{-2000, -2000, 0}, {960 - 486.0f * 2960 / 2540, 54, 0}},  // down and left, through the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        Vector3 p = c.target;
        float angle = 0;
        // p goes in as the target's position and comes back as the arrow's, so the angle below is
        // checked against c.target; it is in radians.
        UIIndicator::GetIndicator(p, angle, centre, bounds);
        EXPECT_NEAR(p.x, c.arrow.x, 0.01);
        EXPECT_NEAR(p.y, c.arrow.y, 0.01);
        EXPECT_NEAR(angle, std::atan2(c.target.y - 540, c.target.x - 960), 1e-5);
        // The straight up and straight down rows have no x offset, so a slope taken as dy / dx
        // would divide by zero there.
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    }
}

TEST_F(Indicator, EachFrameItShowsItselfOnlyWhileItsTargetIsOffScreen) {
    platform::GameObject* cameraObject = platform::GameObject::Create("BattleCamera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographic = true;
    cameraObject->transform().SetPosition({0, 0, -10});
    platform::GameObject* target = platform::GameObject::Create("Pickup");

    platform::GameObject* object =
        ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, "UIItemIndicator", nullptr);
    ASSERT_NE(object, nullptr);
    auto* indicator = object->GetComponent<IItemIndicator>();
    ASSERT_NE(indicator, nullptr);
    object->SetName("indicatorA");
    // Only the target is given; the other two arguments may be null.
    indicator->Init(nullptr, &target->transform(), nullptr);

    Frame();
    EXPECT_FALSE(Visible("indicatorA/goArrow")) << "at the centre of the view";
    EXPECT_FALSE(Visible("indicatorA/goImage"));

    // Straight to the right the arrow stops at 0.9 * 960 = 864. The anchored position is measured
    // from the screen centre, hence y = 0, and the arrow is not turned.
    target->transform().SetPosition({1000, 0, 0});
    Frame();
    EXPECT_TRUE(Visible("indicatorA/goArrow"));
    EXPECT_TRUE(Visible("indicatorA/goImage"));
    const platform::Vector2 at = object->GetComponent<platform::RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(at.x, 864, 0.5);
    EXPECT_NEAR(at.y, 0, 0.5);
    EXPECT_NEAR(object->transform().LocalEulerAngles().z, 0, 0.01);

    // The indicator was initialised with this target's transform and is not told that it goes
    // away, so it has to notice by itself on the next frame and hide both parts.
    platform::DestroyImmediate(target);
    Frame();
    EXPECT_FALSE(Visible("indicatorA/goArrow"));
    EXPECT_FALSE(Visible("indicatorA/goImage"));
}

}  // namespace
}  // namespace tqv::test
