/*
 * Switches a marker object according to whether any other child is active.
 */
#include "screens/common/UIGridChildChecker.h"

#include <algorithm>

#include "framework/Log.h"
#include "platform/GameObject.h"

namespace tqv {

void UIGridChildChecker::Update() {
    if (!goActive) {
        Log::Error("goActive is null");
        return;
    }
    // With CheckOnUpdate off, this leaves the marker hidden after each update.
    goActive->SetActive(false);
    if (CheckOnUpdate)
        Check();
}

void UIGridChildChecker::Check() {
    if (!goActive) {
        Log::Error("goActive is null");
        return;
    }
    const auto& children = transform().Children();
    const bool hasChild = std::any_of(children.begin(), children.end(), [this](platform::Transform* child) {
        // The marker may be a child itself and must not count as content.
        return &child->gameObject() != goActive && child->gameObject().ActiveSelf();
    });
    goActive->SetActive(hasChild ? !isEmptyCheck : isEmptyCheck);
}

}  // namespace tqv
