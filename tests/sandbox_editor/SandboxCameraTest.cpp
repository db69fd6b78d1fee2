// The editor camera driven by the wheel, Left Alt with the left button, and the pointer over the
// palette.
#include <cmath>

#include "SandboxEditorFixture.h"
#include "platform/UiLayout.h"
#include "sandbox/editor/SandboxCameraController.h"
#include "sandbox/editor/SandboxPlayer.h"

namespace tqv::test {
namespace {

using platform::KeyCode;
using platform::Vector3;

class SandboxCameraTest : public SandboxEditorFixture {};

TEST_F(SandboxCameraTest, OneWheelNotchMovesTheCameraTenUnitsAlongItsView) {
    SandboxManager& manager = OpenSandbox();
    platform::Transform& camera = manager.sbCamCtrl->transform();
    // Position and view direction are copied before the notch, because the reference to the
    // transform shows the moved camera afterwards.
    const Vector3 start = camera.Position();
    const Vector3 forward = camera.Forward();
    platform::Input::Queue({.kind = platform::InputEvent::Kind::Scroll, .value = 1});
    Frame();
    EXPECT_NEAR(Vector3::Distance(camera.Position(), start + forward * 10), 0, 1e-3f);
    // The length of the camera's view ray is renewed with the zoom and equals the distance from
    // the world origin.
    EXPECT_NEAR(manager.sbCamCtrl->rayDist, camera.Position().Magnitude(), 1e-3f);
}

TEST_F(SandboxCameraTest, OrbitingUpwardStopsAtTheLimitWhileTheYawStillTurns) {
    SandboxManager& manager = OpenSandbox();
    platform::Transform& camera = manager.sbCamCtrl->transform();
    const float startYaw = camera.EulerAngles().y;
    platform::Vector2 pointer{960, 540};
    // The pointer is put in place before the button goes down, so the first frame of the drag does
    // not see a jump.
    MoveTo(pointer);
    KeyDown(KeyCode::LeftAlt);
    ButtonDown(KeyCode::Mouse0, pointer);
    Frame();
    for (int i = 0; i < 120; ++i) {
        pointer.x += 5;
        pointer.y -= 40;
        MoveTo(pointer);
        Frame();
        const float pitch = camera.EulerAngles().x;
        // Euler angles run from 0 to 360, so a pitch of -85.5 reads as 274.5. The two halves of
        // the test together mean within 85.5 degrees of level.
        EXPECT_TRUE(pitch <= 85.5f || pitch >= 274.5f) << pitch;
    }
    // Without this a camera that hardly moved would also pass the limit check.
    EXPECT_GT(camera.EulerAngles().x, 80);
    EXPECT_GT(std::fabs(camera.EulerAngles().y - startYaw), 1);
}

TEST_F(SandboxCameraTest, InPlayTheCameraFollowsTheBodyFromBehindAndReturnsToItsStartAfter) {
    SandboxManager& manager = OpenSandbox([](SandboxManager& m) { m.DefaultMapSize = {5, 1, 5}; });
    platform::Transform& camera = manager.sbCamCtrl->transform();
    const Vector3 start = camera.Position();
    Tap(KeyCode::Tab);
    // One second lets the body land and the camera catch up with it before the offset is measured.
    Frames(60);
    const Vector3 body = manager.sandboxPlayer.Get()->transform().Position();
    EXPECT_NEAR(Vector3::Distance(camera.Position(), body + Vector3{0, 5, -10}), 0, 1e-2f);
    EXPECT_NEAR(Vector3::Distance(camera.Forward(), (body - camera.Position()).Normalized()), 0, 1e-3f);
    Tap(KeyCode::Tab);
    // The comparison is with the stored position itself, right after the two frames of the tap, so
    // the camera returns at once and does not glide back.
    EXPECT_EQ(camera.Position(), start);
}

// The floor reaches under the palette, so the ray would find it.
TEST_F(SandboxCameraTest, OverAPaletteSlotNoGhostIsShown) {
    SandboxManager& manager = OpenSandbox([](SandboxManager& m) { m.DefaultMapSize = {30, 1, 30}; });
    platform::GameObject& slot = manager.cubeSlotController->curCubeSlots.front()->gameObject();
    const platform::Vector2 screen{static_cast<float>(platform::Screen::Width()),
                                   static_cast<float>(platform::Screen::Height())};
    // The rectangle stays empty if the layout holds no node for the slot, and the width check
    // below then stops the test.
    platform::Rect rect{};
    for (const platform::UiNode& node : platform::UiLayout::Resolve(screen))
        if (node.object == &slot)
            rect = node.rect;
    ASSERT_GT(rect.width, 0);
    MoveTo({rect.x + rect.width / 2, rect.y + rect.height / 2});
    Frame();
    EXPECT_EQ(manager.goShowCube.Get(), nullptr);
    // The pointer stays where it is and just the palette goes away. The ghost that appears now
    // shows that the palette, and not a missing floor, held it back.
    manager.cubeSlotController->HideSlotUI();
    Frame();
    ASSERT_NE(manager.goShowCube.Get(), nullptr);
    EXPECT_TRUE(manager.goShowCube.Get()->ActiveSelf());
}

}  // namespace
}  // namespace tqv::test
