/*
 * Puts a camera controller on a small scene of a rig, a child camera and one unit, and checks
 * where the rig stands and how its cameras zoom. The tests hand the controller a setting through
 * Init, then give it a target, a zoom or a giant-view request, step the engine, and read the
 * result from the rig's transform and the camera fields. Following is advanced in fixed-length
 * steps, so the remaining gap is known per step, while zoom and giant view run with explicit frame
 * lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BattleStatsFixture.h"
#include "battle/CameraViewController.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tqv::test {
namespace {

using platform::Vector3;

class CameraViewControllerTest : public BattleStatsFixture {
protected:
    // The base set-up resets the engine, so the scene has to be built after it. The child camera
    // keeps its own starting values, yet the zoom tests expect the same numbers from both cameras.
    void SetUp() override {
        BattleStatsFixture::SetUp();
        platform::GameObject* rig = platform::GameObject::Create("BattleCamera");
        rig->SetTag("MainCamera");
        main_ = rig->AddComponent<platform::Camera>();
        main_->fieldOfView = 60;
        main_->orthographicSize = 5;
        platform::GameObject* ui = platform::GameObject::Create("UICamera", &rig->transform());
        child_ = ui->AddComponent<platform::Camera>();
        controller_ = rig->AddComponent<CameraViewController>();
        target_ = platform::GameObject::Create("Unit");
    }

    // The camera stands height above its anchor and dist behind it on z: with dist 9 and height 13
    // a target at (2, 0.5, -3) is seen from (2, 13.5, -12).
    static std::shared_ptr<CameraViewSettingSO> Setting(CameraMoveType type, Vector3 rotate, float dist,
                                                        float height) {
        auto setting = std::make_shared<CameraViewSettingSO>("CameraViewSetting");
        setting->cameraMoveType = type;
        setting->rotate = rotate;
        setting->dist = dist;
        setting->height = height;
        return setting;
    }
    // One call per fixed delta, so the count equals the number of follow updates that the expected
    // gaps are worked out from.
    static void FixedSteps(int count) {
        for (int i = 0; i < count; ++i)
            platform::Engine::Step(platform::Time::FixedDeltaTime());
    }
    Vector3 CameraPosition() const { return controller_->transform().Position(); }

    platform::Camera* main_ = nullptr;
    platform::Camera* child_ = nullptr;
    CameraViewController* controller_ = nullptr;
    platform::GameObject* target_ = nullptr;
};

// The gap shrinks by the factor 0.8 per step, so n steps leave 0.8^n: 0.32768 after five. After
// one step the anchor is at (2, 0, 1) and the camera at (2, 8, -9).
TEST_F(CameraViewControllerTest, FollowTrailsTheTargetByAFifthOfTheGapEachStep) {
    controller_->Init(Setting(CameraMoveType::FollowPlayer, {30, 0, 0}, 10, 8));
    target_->transform().SetPosition({0, 0, 0});
    controller_->SetTarget(&target_->transform());
    // The move comes after SetTarget, which frames the target at once; moved earlier, it would
    // leave no gap to follow.
    target_->transform().SetPosition({10, 0, 5});
    const struct {
        int steps;
        float gapLeft;  // share of the move not yet followed
    } cases[] = {{1, 0.8f}, {2, 0.64f}, {5, 0.32768f}};
    int done = 0;
    for (const auto& c : cases) {
        // The step counts are totals, so the three cases run 1, 1 and 3 further steps on the same
        // controller.
        FixedSteps(c.steps - done);
        done = c.steps;
        const Vector3 expectedAnchor = Vector3{10, 0, 5} * (1 - c.gapLeft);
        EXPECT_NEAR(CameraPosition().x, expectedAnchor.x, 1e-4f) << c.steps;
        EXPECT_NEAR(CameraPosition().y, 8, 1e-4f) << c.steps;
        EXPECT_NEAR(CameraPosition().z, expectedAnchor.z - 10, 1e-4f) << c.steps;
    }
    EXPECT_NEAR(controller_->transform().EulerAngles().x, 30, 1e-3f);
}

TEST_F(CameraViewControllerTest, ANewTargetIsFramedAtOnceBeforeAnyStep) {
    controller_->Init(Setting(CameraMoveType::FollowPlayer, {55, 0, 0}, 9, 13));
    target_->transform().SetPosition({2, 0.5f, -3});
    controller_->SetTarget(&target_->transform());
    EXPECT_EQ(CameraPosition(), (Vector3{2, 13.5f, -12}));
    EXPECT_NEAR(controller_->transform().EulerAngles().x, 55, 1e-3f);
}

TEST_F(CameraViewControllerTest, FixModeFramesTheOriginWhateverTheTarget) {
    controller_->Init(Setting(CameraMoveType::Fix, {45, 0, 0}, 12, 9));
    target_->transform().SetPosition({40, 0, 40});
    controller_->SetTarget(&target_->transform());
    FixedSteps(3);
    EXPECT_EQ(CameraPosition(), (Vector3{0, 9, -12}));
}

// Two separate reasons to stand still: first there is no setting at all, then there is a following
// setting but no target.
TEST_F(CameraViewControllerTest, NothingMovesBeforeInitOrWithoutATargetToFollow) {
    controller_->transform().SetPosition({1, 2, 3});
    FixedSteps(2);
    EXPECT_EQ(CameraPosition(), (Vector3{1, 2, 3}));
    controller_->Init(Setting(CameraMoveType::FollowPlayer, {30, 0, 0}, 10, 8));
    FixedSteps(2);
    EXPECT_EQ(CameraPosition(), (Vector3{1, 2, 3}));
}

// Rates apply to the starting sizes, not the current ones. Half way to rate 0.5 the field of view
// is between 60 and 30, at 45, and the orthographic size between 5 and 2.5, at 3.75.
TEST_F(CameraViewControllerTest, ZoomScalesFieldOfViewAndOrthographicSizeOfEveryCameraOverTime) {
    controller_->Init(Setting(CameraMoveType::Fix, {30, 0, 0}, 10, 8));
    controller_->SetFovRate(0.5f, 1);
    platform::Engine::Run(5, 0.1f);
    for (const platform::Camera* camera : {main_, child_}) {
        EXPECT_NEAR(camera->fieldOfView, 45, 1e-3f);
        EXPECT_NEAR(camera->orthographicSize, 3.75f, 1e-3f);
    }
    // A second zoom starts from the values reached so far.
    controller_->SetFovRate(1, 1);
    // Half way from 45 back to 60 gives 52.5.
    platform::Engine::Run(5, 0.1f);
    EXPECT_NEAR(main_->fieldOfView, 52.5f, 1e-3f);
    // One frame more than the remaining half second needs, so rounding in the summed frame times
    // can't leave the zoom short of the exact end values.
    platform::Engine::Run(6, 0.1f);
    for (const platform::Camera* camera : {main_, child_}) {
        EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    }
}

TEST_F(CameraViewControllerTest, ZeroZoomTimeSetsTheTargetsAtOnce) {
    controller_->Init(Setting(CameraMoveType::Fix, {30, 0, 0}, 10, 8));
    for (const float time : {0.0f, -1.0f}) {
        controller_->SetFovRate(2, time);
        platform::Engine::Run(1, 0.1f);
        EXPECT_FLOAT_EQ(main_->fieldOfView, 120) << time;
        EXPECT_FLOAT_EQ(child_->orthographicSize, 10) << time;
        controller_->SetFovRate(1, 0);
    }
}

TEST_F(CameraViewControllerTest, OrthographicSwitchReachesEveryCameraAndKeepsTheZoom) {
    controller_->Init(Setting(CameraMoveType::Fix, {30, 0, 0}, 10, 8));
    controller_->SetOrthographic(true);
    EXPECT_TRUE(main_->orthographic);
    EXPECT_TRUE(child_->orthographic);
    controller_->SetFovRate(1.5f, 0.2f);
    platform::Engine::Run(4, 0.1f);
    EXPECT_FLOAT_EQ(main_->orthographicSize, 7.5f);
    controller_->SetOrthographic(false);
    EXPECT_FALSE(child_->orthographic);
}

// The extra distance of 20 is split by the pitch: lift is 20 sin(pitch) and pull-back 20
// cos(pitch). At 30 degrees that is 10 and 17.32, so the camera ends at y 18 and z -27.32.
TEST_F(CameraViewControllerTest, GiantViewLiftsAlongThePitchAndComesBack) {
    const struct {
        float pitch;
        float lift;
        float pullBack;
    } cases[] = {{90, 20, 0}, {0, 0, 20}, {30, 10, 17.320508f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        controller_->Init(Setting(CameraMoveType::Fix, {c.pitch, 0, 0}, 10, 8));
        controller_->BeGiantCameraWork(true);
        platform::Engine::Run(200, 0.05f);
        EXPECT_FLOAT_EQ(controller_->curGiantCamHeight, controller_->giantCamHeight);
        EXPECT_NEAR(controller_->curGiantCamHeight, c.lift, 1e-4f);
        EXPECT_NEAR(controller_->curGiantCamDist, c.pullBack, 1e-4f);
        EXPECT_NEAR(CameraPosition().y, 8 + c.lift, 1e-3f);
        EXPECT_NEAR(CameraPosition().z, -10 - c.pullBack, 1e-3f);
        controller_->BeGiantCameraWork(false);
        // Ten seconds of frames let the view settle. The offsets are compared with exact zero, so
        // the way back must end on the start values, and the next pitch begins without a leftover.
        platform::Engine::Run(200, 0.05f);
        EXPECT_EQ(controller_->curGiantCamHeight, 0);
        EXPECT_EQ(controller_->curGiantCamDist, 0);
        EXPECT_FALSE(controller_->isGiantCamera);
    }
}

}  // namespace
}  // namespace tqv::test
