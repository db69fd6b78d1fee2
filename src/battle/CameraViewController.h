#pragma once
// The battle camera: behind and above the player at the settings' angle, following with a lag,
// zooming, switching projection, and the lifted "giant" view.
#include <memory>

#include "framework/CameraViewSettingSO.h"
#include "platform/Component.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace tqv {

class CameraViewController : public platform::Component {
public:
    static platform::Camera* MainCamera();
    void SetOrthographic(bool orthographic);
    // Keeps the settings and computes the giant offsets.
    void Init(std::shared_ptr<const CameraViewSettingSO> setting);
    // Follows the target; the anchor jumps onto it the first time.
    void SetTarget(platform::Transform* target);
    // Zooms to rate x the base field of view and orthographic size over actionTime seconds.
    void SetFovRate(float rate, float actionTime);
};

}  // namespace tqv
