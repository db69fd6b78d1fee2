/*
 * Runs a restartable timer: ShowText zeroes it and activates the object, and Update deactivates
 * the object once the summed frame time exceeds destroyTime.
 */
#include "screens/run/UILevelupText.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tqv {

void UILevelupText::ShowText() {
    curDestroyTime = 0;
    gameObject().SetActive(true);
}

void UILevelupText::Update() {
    if (curDestroyTime <= destroyTime) {
        curDestroyTime += platform::Time::DeltaTime();
        return;
    }
    gameObject().SetActive(false);
}

}  // namespace tqv
