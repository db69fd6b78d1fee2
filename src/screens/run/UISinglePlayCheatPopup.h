#pragma once
// A developer aid of the run, for cheat builds only: one button per skill of the table; a tap
// grants the skill at once at its fifth level, unless the character's slots of its kind are full.
// Nothing in the game opens it.
#include "framework/UIBase.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class UISinglePlayCheatPopup : public UIBase {
public:
    // Set in the template: where the skill buttons go.
    platform::Transform* buttonContainer = nullptr;

    // Without the cheat switch no button is made.
    void OnCreated() override;
    void OnDestroyed() override {}
    void OnClickCheatButton(int skillid);
    void OnClickClose() { Close(); }
};

}  // namespace tqv
