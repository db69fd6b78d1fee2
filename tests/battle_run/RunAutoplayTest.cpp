/*
 * Starts quiet runs and checks two things that hold soon after the spawn: whether the player's
 * unit moves with no input, and which ground the camera shows. Both tests read their results from
 * the PlayManager that StartQuietRun returns, with the timeline held and the mob lists emptied so
 * that no fight disturbs the unit.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "battle/CameraViewController.h"
#include "battle/SinglePlayer.h"
#include "framework/GameSettings.h"
#include "platform/Camera.h"

namespace tqv::test {
namespace {

class RunAutoplayTest : public RunFixture {
protected:
    void TearDown() override {
        // The setting is static and outlives the fixture, so the true left by the last case would
        // carry over into later tests.
        GameSettings::AutoPlay = false;
        RunFixture::TearDown();
    }
};

TEST_F(RunAutoplayTest, TheOwnUnitWalksByItselfOnlyOnAutoplay) {
    const struct {
        bool autoplay;
        bool walks;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoplay ? "autoplay" : "by hand");
        GameSettings::AutoPlay = c.autoplay;
        // The flag is set before the scene loads, so it holds from the run's first frame.
        PlayManager& manager = StartQuietRun();
        ASSERT_NE(manager.MyPlayer(), nullptr);
        const platform::Vector3 start = manager.MyPlayer()->transform().Position();
        Frames(120);
        const platform::Vector3 now = manager.MyPlayer()->transform().Position();
        // 120 frames of 1/60 s give the unit two seconds, and a drift of up to 0.5 units still
        // counts as standing.
        EXPECT_EQ(platform::Vector3::Distance(start, now) > 0.5f, c.walks);
    }
}

TEST_F(RunAutoplayTest, TheVisibleGroundIsKnownFromTheSpawnAndLiesInsideTheMap) {
    PlayManager& manager = StartQuietRun();
    const platform::Camera* camera = CameraViewController::MainCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(manager.cameraViewSettingSo, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, manager.cameraViewSettingSo->fieldOfView);
    // Every corner met the floor: none fell back to the origin, and the view is wider at its far edge.
    for (const platform::Vector3& corner :
         {manager.screenLeftBottom, manager.screenRightBottom, manager.screenRightTop, manager.screenLeftTop})
        EXPECT_GT(platform::Vector3::Distance(corner, {}), 3) << corner.x << ", " << corner.z;
    EXPECT_LT(manager.screenLeftBottom.z, 0);
    EXPECT_GT(manager.screenLeftTop.z, 0);
    EXPECT_GT(manager.screenRightTop.x - manager.screenLeftTop.x,
              manager.screenRightBottom.x - manager.screenLeftBottom.x);
    // Mobs enter at the edge, well away from the unit in the middle.
    const platform::Vector3 spawn = manager.GetRandomSpawnPosition(1);
    EXPECT_GT(platform::Vector3::Distance(spawn, manager.MyPlayer()->transform().Position()), 4);
}

}  // namespace
}  // namespace tqv::test
