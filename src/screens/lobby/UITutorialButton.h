#pragma once
// The marker on a button that a tutorial walks through: step `tutorialStep` of the tutorial
// `tutorialIndex`. Screen templates place it, and screens on entries of their lists. While active
// it can be found by the tutorial overlay.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace tqv {

class UITutorialButton : public platform::Component {
public:
    int tutorialIndex = 0;
    int tutorialStep = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The first active marker of that tutorial step; none when no such marker is active.
    static UITutorialButton* Find(int index, int step);

private:
    static std::vector<platform::Handle<UITutorialButton>>& Active();
};

}  // namespace tqv
