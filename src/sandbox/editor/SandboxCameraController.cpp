/*
 * Drives the editor camera through one Update that either follows the play target or runs the
 * make-mode steps of zoom, orbit, pan and ghost placement. Init must run first: it stores the pose
 * that ResetPos returns to and derives the pitch limits. Zooming and panning refresh rayDist, from
 * which the next orbit takes its pivot. The ghost step comes last, so its ray starts from the
 * camera pose of the current frame.
 */
#include "sandbox/editor/SandboxCameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/UiLayout.h"
#include "platform/UiRaycast.h"
#include "sandbox/editor/SandboxManager.h"

namespace tqv {
namespace {

using platform::Input;
using platform::KeyCode;
using platform::Quaternion;
using platform::Vector3;

bool PointerOverControl() {
    const platform::Vector2 screen{static_cast<float>(platform::Screen::Width()),
                                   static_cast<float>(platform::Screen::Height())};
    // A result of zero or more means that a control lies under the pointer.
    return platform::UiRaycast::TopmostTarget(platform::UiLayout::Resolve(screen), Input::MousePosition()) >=
           0;
}

// The angle from `from` to `to` in degrees along the shorter way, -180..180.
float DeltaAngle(float from, float to) {
    // From 350 to 10 the remainder is -340, which becomes 20, so the turn crosses zero instead of
    // going almost all the way round.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180)
        delta -= 360;
    else if (delta < -180)
        delta += 360;
    return delta;
}

}  // namespace

void SandboxCameraController::Start() {
    mainCamera = GetComponent<platform::Camera>();
    UpdateRayDist();
}

void SandboxCameraController::Init(SandboxManager* manager) {
    mainCamera = GetComponent<platform::Camera>();
    sbManager = manager;
    InitPos = transform().Position();
    InitRot = transform().Rotation();
    isInitialized = true;
    // The two values bound the forbidden pitch band: a limit of 85 gives 85 to 275. Looking 10
    // degrees upward reads as 350 and stays outside it.
    angleX_min = limitAngleX;
    angleX_max = 360 - limitAngleX;
    isPlayMode = false;
}

void SandboxCameraController::SetTarget(platform::Transform* target) {
    playTarget = target;
}

void SandboxCameraController::LookTarget() {
    if (playTarget)
        transform().LookAt(playTarget->Position());
}

void SandboxCameraController::ResetPos() {
    transform().SetPosition(InitPos);
    transform().SetRotation(InitRot);
}

void SandboxCameraController::SetPlayMode(bool isSet) {
    ResetPos();
    isPlayMode = isSet;
    if (!isSet)
        playTarget = nullptr;
}

void SandboxCameraController::Update() {
    if (!isInitialized)
        return;
    if (isPlayMode) {
        FollowTarget();
        return;
    }
    Zoom();
    Rotate();
    Move();
    ShowCube();
}

void SandboxCameraController::FollowTarget() {
    if (!playTarget)
        return;
    const float yaw = transform().EulerAngles().y;
    const float targetYaw = playTarget->EulerAngles().y;
    // The clamp stops a long frame from turning past the target. At the default speed of 5, a 0.02
    // second frame covers a tenth of the gap, so yaw 350 moves to 352 for a target at 10.
    const float t = std::clamp(smoothRotate * platform::Time::DeltaTime(), 0.0f, 1.0f);
    const Quaternion r = Quaternion::Euler({0, yaw + DeltaAngle(yaw, targetYaw) * t, 0});
    const Vector3 target = playTarget->Position();
    // The camera sits dist behind the blended heading and height above the target. The next frame
    // reads the yaw back from the transform, so no separate smoothing state is kept.
    transform().SetPosition(target - (r * Vector3::Forward()) * dist + Vector3::Up() * height);
    transform().LookAt(target);
}

void SandboxCameraController::Zoom() {
    const float a = Input::GetAxis("Mouse ScrollWheel") * zoomSpeed;
    if (a == 0)
        return;
    transform().Translate(transform().Forward() * a);
    UpdateRayDist();
}

void SandboxCameraController::Rotate() {
    if (!Input::GetKey(KeyCode::LeftAlt))
        return;
    if (Input::GetMouseButtonDown(0) && mainCamera) {
        // The pivot is taken once per press and held for the drag. It lies on the centre ray at
        // rayDist, the camera's distance from the world origin, so a camera aimed at the origin
        // orbits the origin itself.
        const Vector3 center{std::floor(platform::Screen::Width() / 2.0f),
                             std::floor(platform::Screen::Height() / 2.0f), 0};
        screenCenterToWorld = mainCamera->ScreenPointToRay(center).GetPoint(rayDist);
    }
    if (!Input::GetMouseButton(0))
        return;
    const float step = platform::Time::DeltaTime() * rotSpeed;
    const Vector3 p = transform().Position();
    RotateAround(screenCenterToWorld, transform().Right(), -(step * Input::GetAxis("Mouse Y")));
    const float pitch = transform().EulerAngles().x;
    // A pitch inside the band, such as 88 for a limit of 85, puts the position back. The rotation
    // needs no restoring because LookAt below sets it anew.
    if (pitch >= angleX_min && pitch <= angleX_max)
        transform().SetPosition(p);
    RotateAround(screenCenterToWorld, Vector3::Up(), step * Input::GetAxis("Mouse X"));
    transform().LookAt(screenCenterToWorld);
}

void SandboxCameraController::Move() {
    if (!Input::GetMouseButton(2))
        return;
    const float step = platform::Time::DeltaTime() * moveSpeed;
    const Vector3 local{-Input::GetAxis("Mouse X") * step, -Input::GetAxis("Mouse Y") * step, 0};
    // The mouse offset is in camera axes, so it is turned by the camera's rotation before the
    // move.
    transform().Translate(transform().Rotation() * local);
    UpdateRayDist();
}

void SandboxCameraController::ShowCube() {
    if (!sbManager)
        return;
    // The ghost is hidden before the ray is cast and shown again only after a hit, so it stays
    // hidden over controls and empty space. ProcMake reads that active flag to decide whether a
    // cube can be placed.
    sbManager->ActiveShowCube(false);
    if (!mainCamera || PointerOverControl())
        return;
    const platform::Vector2 pointer = Input::MousePosition();
    const platform::Ray ray = mainCamera->ScreenPointToRay({pointer.x, pointer.y, 0});
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(ray, INFINITY, hit, editCubeLayer))
        return;
    sbManager->ShowCube(&hit.collider->transform(), hit.normal);
    sbManager->ActiveShowCube(true);
}

void SandboxCameraController::UpdateRayDist() {
    // This is the distance to the world origin, not to whatever the camera is looking at.
    rayDist = transform().Position().Magnitude();
}

void SandboxCameraController::RotateAround(Vector3 pivot, Vector3 axis, float degrees) {
    // The same turn is applied to the offset from the pivot and to the orientation. It multiplies
    // from the left because the axis is given in world space.
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    transform().SetPosition(pivot + turn * (transform().Position() - pivot));
    transform().SetRotation(turn * transform().Rotation());
}

}  // namespace tqv
