/*
 * Pans and zooms the map's camera rig from the frame's input. Update first brings the table of
 * fingers that are down up to date, then tries the pan, then the pinch, which relies on that table
 * and its two flags. Pan and pinch exclude each other by touch count, and both raise
 * PGE_TileCamMove.
 */
#include "sandbox/tilemap/TileCamera.h"

#include <algorithm>

#include "framework/GameEventManager.h"
#include "framework/GameEventPath.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace tqv {

void TileCamera::Start() {
    CurRotation = transform().EulerAngles().y;
    // Takes the zoom from where the camera was placed, so the first pinch continues from there.
    if (TargetCamera)
        CameraZoom = TargetCamera->transform().LocalPosition().z;
}

void TileCamera::Update() {
    TrackTouches();
    CheckMousePosition();
    CheckMouseWheel();
}

void TileCamera::SetPos(platform::Vector2 pos) {
    transform().SetLocalPosition({pos.x, 0, pos.y});
}

// The frame's pointer events say which finger came down or moved this frame.
void TileCamera::TrackTouches() {
    secondTouchBegan_ = false;
    touchMoved_ = false;
    for (const platform::InputEvent& event : platform::Input::FrameEvents()) {
        switch (event.kind) {
            case platform::InputEvent::Kind::PointerDown:
                touches_[event.pointerId] = event.position;
                secondTouchBegan_ = secondTouchBegan_ || touches_.size() == 2;
                break;
            case platform::InputEvent::Kind::PointerMove:
                // Moves of a pointer that is not down, such as a hovering mouse, are ignored.
                if (auto found = touches_.find(event.pointerId); found != touches_.end()) {
                    found->second = event.position;
                    touchMoved_ = true;
                }
                break;
            case platform::InputEvent::Kind::PointerUp:
                touches_.erase(event.pointerId);
                break;
            default:
                break;
        }
    }
}

void TileCamera::CheckMousePosition() {
    if (platform::Input::TouchCount() > 1)
        return;
    MoveSpeed = MoveSpeedInMobile;
    if (!platform::Input::GetMouseButton(MouseButton))
        return;
    // The rig moves against the pointer, so the map appears to follow the drag.
    transform().Translate({-platform::Input::GetAxis("Mouse X") * MoveSpeed, 0,
                           -platform::Input::GetAxis("Mouse Y") * MoveSpeed});
    GameEventManager::Instance().Raise(GameEventPath::PGE_TileCamMove);
}

void TileCamera::CheckMouseWheel() {
    // The table must hold two entries as well, because both are read below.
    if (platform::Input::TouchCount() != 2 || touches_.size() != 2)
        return;
    const platform::Vector2 a = touches_.begin()->second;
    const platform::Vector2 b = std::next(touches_.begin())->second;
    const platform::Vector2 apart = a - b;
    const float measure = apart.x * apart.x + apart.y * apart.y;
    // A new pinch starts from its own distance; otherwise its first step would be measured against
    // the end of the previous pinch.
    if (secondTouchBegan_)
        m_fOldToucDis = measure;
    if (!touchMoved_)
        return;
    // The distances are squared, so the same finger travel zooms more when the fingers are further
    // apart. With the default ratio and speed, going from 300 to 400 apart gives (160000 - 90000)
    // * 0.00001 = 0.7.
    const float delta = (measure - m_fOldToucDis) * ZoomSpeedRatioInMobile;
    m_fOldToucDis = measure;
    if (delta == 0)
        return;
    CameraZoom = std::clamp(CameraZoom + delta * ZoomSpeed, MinZoom, MaxZoom);
    if (TargetCamera) {
        platform::Vector3 local = TargetCamera->transform().LocalPosition();
        local.z = CameraZoom;
        TargetCamera->transform().SetLocalPosition(local);
    }
    GameEventManager::Instance().Raise(GameEventPath::PGE_TileCamMove);
}

}  // namespace tqv
