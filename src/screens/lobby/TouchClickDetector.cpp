/*
 * Polls the touch count each frame and destroys the whole game object.
 */
#include "screens/lobby/TouchClickDetector.h"

#include "platform/GameObject.h"
#include "platform/Input.h"

namespace tqv {

void TouchClickDetector::Update() {
    if (platform::Input::TouchCount() > 0)
        platform::Destroy(&gameObject());
}

}  // namespace tqv
