#pragma once
// The land tile map's camera rig: one finger (or the mouse button) pans it, two fingers pinch the
// target camera's local z between MinZoom and MaxZoom.
#include <map>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Camera;
}  // namespace platform

namespace tqv {

class TileCamera : public platform::Component {
public:
    platform::Camera* TargetCamera = nullptr;
    int MouseButton = 1;
    float MoveSpeed = 0.053f;
    float MoveSpeedInMobile = 0.033f;
    float MinZoom = 3;
    float MaxZoom = 10;
    float ZoomSpeed = 1;
    float CameraZoom = 5;
    float CurRotation = 0;
    float ZoomSpeedRatioInMobile = 0.00001f;
    int windowX = 0;
    int windowY = 0;
    float m_fOldToucDis = 0;

    void Start() override;
    void Update() override;

    // The rig's local position becomes (pos.x, 0, pos.y).
    void SetPos(platform::Vector2 pos);

private:
    void TrackTouches();
    void CheckMousePosition();
    void CheckMouseWheel();

    std::map<int, platform::Vector2> touches_;  // by pointer id, while down
    bool secondTouchBegan_ = false;
    bool touchMoved_ = false;
};

}  // namespace tqv
