#pragma once
// The on-screen stick of a run: the pad appears where the primary pointer goes down (unless it
// goes down on a button), the knob follows the drag within the pad, and the pad goes away on
// release. While the pad is hidden the movement keys (WASD, arrows) give the direction. The
// character's manual controller reads GetMoveDir each frame.
#include "battle/links/ISinglePlayJoystick.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Image;
}  // namespace platform

namespace tqv {

class SinglePlayJoystick : public platform::Component, public ISinglePlayJoystick {
public:
    // Set in the template.
    platform::Image* bgImage = nullptr;
    platform::Image* joystickImage = nullptr;
    float joystickDeadZone = 0.1f;

    platform::Vector3 GetMoveDir() const override;
    bool IsPadShown() const;
    platform::Vector2 KnobPosition() const;

    void Start() override;
    void Update() override;

private:
    static platform::Vector3 KeyboardDir();
    float HalfPadWidth() const;
    float HalfPadHeight() const;
    void ShowPad(bool show);

    platform::Vector2 orgPos{};
    platform::Vector3 inputVector{};
};

}  // namespace tqv
