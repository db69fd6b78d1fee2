#pragma once
// The battle camera: behind and above the player at the settings' angle, following with a lag,
// zooming, switching projection, and the lifted "giant" view.
#include "platform/Component.h"

namespace platform {
class Camera;
}

namespace tqv {

class CameraViewController : public platform::Component {
public:
    static platform::Camera* MainCamera();
    void SetOrthographic(bool orthographic);
};

}  // namespace tqv
