/*
 * Keeps one shared list of enabled markers, filled and emptied by OnEnable and OnDisable, and
 * searches it for a tutorial step in the order the markers were enabled.
 */
#include "screens/lobby/UITutorialButton.h"

#include <algorithm>

namespace tqv {

std::vector<platform::Handle<UITutorialButton>>& UITutorialButton::Active() {
    static std::vector<platform::Handle<UITutorialButton>> active;
    return active;
}

void UITutorialButton::OnEnable() {
    Active().push_back(platform::Handle<UITutorialButton>(this));
}

void UITutorialButton::OnDisable() {
    std::erase(Active(), platform::Handle<UITutorialButton>(this));
}

UITutorialButton* UITutorialButton::Find(int index, int step) {
    // Handles whose marker is gone are dropped first, since the loop below dereferences Get()
    // without a check.
    std::erase_if(Active(), [](const platform::Handle<UITutorialButton>& marker) { return !marker.Get(); });
    for (const platform::Handle<UITutorialButton>& held : Active()) {
        UITutorialButton* marker = held.Get();
        if (marker->IsActiveAndEnabled() && marker->tutorialIndex == index && marker->tutorialStep == step)
            return marker;
    }
    return nullptr;
}

}  // namespace tqv
