#pragma once
// The editor camera: in make mode it zooms with the wheel, orbits with Left Alt and the left
// button, pans with the middle button and casts the pointer ray that places the ghost cube; in play
// mode it follows its target from behind.
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace tqv {

class SandboxManager;

class SandboxCameraController : public platform::Component {
public:
    float moveSpeed = 10;
    float rotSpeed = 100;
    float zoomSpeed = 10;
    float limitAngleX = 85;
    float angleX_min = 0;
    float angleX_max = 0;
    float dist = 10;
    float height = 5;
    float smoothRotate = 5;
    platform::Camera* mainCamera = nullptr;
    SandboxManager* sbManager = nullptr;
    platform::Transform* playTarget = nullptr;
    platform::Vector3 screenCenterToWorld{};
    float rayDist = 0;
    bool isInitialized = false;
    int editCubeLayer = 0;
    platform::Vector3 InitPos{};
    platform::Quaternion InitRot{};
    bool isPlayMode = false;

    platform::Camera* MainCamera() const { return mainCamera; }

    void Init(SandboxManager* manager);
    void SetTarget(platform::Transform* target);
    void LookTarget();
    void ResetPos();
    void SetPlayMode(bool isSet);

    void Start() override;
    void Update() override;

private:
    void FollowTarget();
    void Zoom();
    void Rotate();
    void Move();
    void ShowCube();
    void UpdateRayDist();
    // Turns the camera about the pivot around the axis by the angle in degrees, keeping its aim.
    void RotateAround(platform::Vector3 pivot, platform::Vector3 axis, float degrees);
};

}  // namespace tqv
