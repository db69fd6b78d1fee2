/*
 * Places the camera rig over a smoothed follow point and eases its zoom and giant-mode offsets.
 * FixedUpdate draws a dummy object, made in Awake, towards the target and sets the rig from it;
 * Update steps the zoom and the offsets that the next placement adds. Init should come before
 * SetTarget, because without a setting the rig is not placed.
 */
#include "battle/CameraViewController.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tqv {

platform::Camera* CameraViewController::MainCamera() {
    return platform::Camera::main();
}

platform::Camera* CameraViewController::OwnCamera() const {
    return gameObject().GetComponentInChildren<platform::Camera>(true);
}

void CameraViewController::Awake() {
    curGiantCamHeight = 0;
    curGiantCamDist = 0;
    dummyTarget = platform::Handle<platform::GameObject>(platform::GameObject::Create("dummyTarget"));
    if (const platform::Camera* camera = OwnCamera()) {
        // Zoom rates multiply these starting values, so repeated zooms do not build on each other.
        _baseFov = camera->fieldOfView;
        _baseOrthographicSize = camera->orthographicSize;
    }
}

void CameraViewController::Init(std::shared_ptr<const CameraViewSettingSO> newSetting) {
    setting = std::move(newSetting);
    isGiantCamera = false;
    dummyInit = false;
    // The constant turns degrees into radians. The giant range is then split along the pitch: at
    // 30 degrees a range of 10 gives height 5 and distance about 8.66, which moves the camera back
    // along its line of sight.
    const float pitch = setting ? setting->rotate.x * 0.017453292f : 0;
    giantCamHeight = giantCamRange * std::sin(pitch);
    giantCamDist = giantCamRange * std::cos(pitch);
}

void CameraViewController::SetTarget(platform::Transform* target) {
    realTarget_ = target ? platform::Handle<platform::GameObject>(&target->gameObject()) : nullptr;
    // Only the first target after Init is jumped to; a later one is approached smoothly by
    // PlaceCamera.
    if (!target || dummyInit || !dummyTarget)
        return;
    dummyTarget->transform().SetPosition(target->Position());
    dummyInit = true;
    // The camera stands over its target from the first frame: the run reads the visible ground
    // before the first physics step.
    PlaceCamera();
}

void CameraViewController::FixedUpdate() {
    PlaceCamera();
}

void CameraViewController::PlaceCamera() {
    if (!setting)
        return;
    // Stays at the origin for any move type other than FollowPlayer.
    platform::Vector3 anchor{};
    if (setting->cameraMoveType == CameraMoveType::FollowPlayer) {
        platform::GameObject* target = realTarget_.Get();
        if (!target || !dummyTarget)
            return;
        platform::Transform& dummy = dummyTarget->transform();
        const platform::Vector3 goal = target->transform().Position();
        // Each physics step closes a fifth of the gap: 10 becomes 8, then 6.4. Within 0.01 the
        // dummy rests.
        if (platform::Vector3::Distance(dummy.Position(), goal) > 0.01f)
            dummy.SetPosition(platform::Vector3::Lerp(dummy.Position(), goal, 0.2f));
        anchor = dummy.Position();
    }
    transform().SetPosition({anchor.x, anchor.y + setting->height + curGiantCamHeight,
                             anchor.z - (setting->dist + curGiantCamDist)});
    transform().SetLocalRotation(platform::Quaternion::Euler(setting->rotate));
}

void CameraViewController::Update() {
    StepZoom();
    const float frameTime = platform::Time::DeltaTime();
    StepGiant(corBeGiantCamHeight_, curGiantCamHeight, giantCamHeight, frameTime);
    StepGiant(corBeGiantCamDist_, curGiantCamDist, giantCamDist, frameTime);
}

std::vector<platform::Camera*> CameraViewController::AllCameras() const {
    return gameObject().GetComponentsInChildren<platform::Camera>(true);
}

void CameraViewController::SetFovRate(float rate, float actionTime) {
    fovChanger_ = {};
    const platform::Camera* camera = OwnCamera();
    if (!camera)
        return;
    fovChanger_.running = true;
    fovChanger_.startTime = platform::Time::TimeSinceStart();
    fovChanger_.actionTime = actionTime;
    // Starts from the current values, so replacing a zoom that is still running causes no jump.
    fovChanger_.fromFov = camera->fieldOfView;
    fovChanger_.fromSize = camera->orthographicSize;
    fovChanger_.toFov = _baseFov * rate;
    fovChanger_.toSize = _baseOrthographicSize * rate;
    // Stepped at once, so a zoom without duration takes effect within this call.
    StepZoom();
}

// A zoom time of 0 or less ends the zoom at once on the targets.
void CameraViewController::StepZoom() {
    if (!fovChanger_.running)
        return;
    const Zoom& zoom = fovChanger_;
    const float elapsed = static_cast<float>(platform::Time::TimeSinceStart() - zoom.startTime);
    // Clamped so that a late frame cannot overshoot: halfway through a zoom from 60 to 30 the
    // result is 45.
    const float r = zoom.actionTime > 0 ? std::clamp(elapsed / zoom.actionTime, 0.0f, 1.0f) : 1.0f;
    if (r >= 1) {
        SetFov(zoom.toFov);
        SetOrthographicSize(zoom.toSize);
        fovChanger_.running = false;
        return;
    }
    SetFov(zoom.fromFov + (zoom.toFov - zoom.fromFov) * r);
    SetOrthographicSize(zoom.fromSize + (zoom.toSize - zoom.fromSize) * r);
}

void CameraViewController::SetFov(float fov) {
    for (platform::Camera* camera : AllCameras())
        camera->fieldOfView = fov;
}

void CameraViewController::SetOrthographicSize(float size) {
    for (platform::Camera* camera : AllCameras())
        camera->orthographicSize = size;
}

void CameraViewController::SetOrthographic(bool orthographic) {
    for (platform::Camera* camera : AllCameras())
        camera->orthographic = orthographic;
}

void CameraViewController::ResetFov() {
    // Stopped first, otherwise the next Update would overwrite the restored value.
    fovChanger_.running = false;
    SetFov(_baseFov);
}

float CameraViewController::Fov() const {
    const platform::Camera* camera = OwnCamera();
    return camera ? camera->fieldOfView : _baseFov;
}

void CameraViewController::BeGiantCameraWork(bool isGiant) {
    if (isGiant) {
        // A repeated request does not restart the transition.
        if (isGiantCamera)
            return;
        isGiantCamera = true;
        corBeGiantCamHeight_ = {true, true};
        corBeGiantCamDist_ = {true, true};
        return;
    }
    // Also accepted when the camera is not giant: with an offset of 0 the transition ends at its
    // next step.
    corBeGiantCamHeight_ = {true, false};
    corBeGiantCamDist_ = {true, false};
    isGiantCamera = false;
}

void CameraViewController::StepGiant(GiantTransition& transition, float& current, float full,
                                     float frameTime) const {
    if (!transition.running)
        return;
    // A working time of 0 or less counts as one second, which avoids dividing by zero.
    const float w = giantCamWorkingTime > 0 ? giantCamWorkingTime : 1;
    // The share of the remaining gap closed in this frame, at most all of it. With a working time
    // of 0.5 and a frame of 0.1 it is 0.2, so an offset heading for 10 goes from 0 to 2, then 3.6.
    const float step = std::min(1.0f, frameTime / w);
    // The approach is geometric: it ends once within kGiantSnap of its goal instead of never.
    constexpr float kGiantSnap = 0.001f;
    if (transition.towardFull) {
        if (current < full - kGiantSnap) {
            current += (full - current) * step;
            return;
        }
        current = full;
    } else {
        if (current > kGiantSnap) {
            current *= 1 - step;
            return;
        }
        current = 0;
    }
    transition.running = false;
}

}  // namespace tqv
