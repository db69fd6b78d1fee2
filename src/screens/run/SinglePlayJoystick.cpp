/*
 * Turns pointer drags into a ground direction for the character. Update tracks the pointer and
 * stores the clamped drag in inputVector, and GetMoveDir only reads that state, so it can be
 * called any number of times a frame. Whether the pad is active doubles as the state flag: while
 * it is hidden, the keyboard answers instead.
 */
#include "screens/run/SinglePlayJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/UiLayout.h"
#include "platform/UiRaycast.h"

namespace tqv {
namespace {

platform::RectTransform* RectOf(const platform::Image* image) {
    return image ? image->GetComponent<platform::RectTransform>() : nullptr;
}

// A press that lands on a button belongs to the button.
bool IsOverInterface(platform::Vector2 point) {
    // The layout is resolved again at the current screen size on each press, so the test also
    // holds after a resize.
    const auto nodes = platform::UiLayout::Resolve(
        {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())});
    return platform::UiRaycast::SelectableAt(nodes, point) != nullptr;
}

}  // namespace

void SinglePlayJoystick::Start() {
    ShowPad(false);
}

bool SinglePlayJoystick::IsPadShown() const {
    return bgImage && bgImage->gameObject().ActiveSelf();
}

void SinglePlayJoystick::ShowPad(bool show) {
    if (bgImage)
        bgImage->gameObject().SetActive(show);
}

float SinglePlayJoystick::HalfPadWidth() const {
    const auto* rect = RectOf(bgImage);
    return rect ? rect->sizeDelta.x / 2 : 0;
}

float SinglePlayJoystick::HalfPadHeight() const {
    const auto* rect = RectOf(bgImage);
    return rect ? rect->sizeDelta.y / 2 : 0;
}

platform::Vector2 SinglePlayJoystick::KnobPosition() const {
    const auto* rect = RectOf(joystickImage);
    return rect ? rect->AnchoredPosition() : platform::Vector2{};
}

void SinglePlayJoystick::Update() {
    using platform::Input;
    // Press is handled before release, so a press and release within one frame leave the pad
    // hidden and the input at zero.
    if (Input::GetMouseButtonDown(0)) {
        const platform::Vector2 pointer = Input::MousePosition();
        if (!IsOverInterface(pointer)) {
            ShowPad(true);
            if (auto* rect = GetComponent<platform::RectTransform>())
                rect->SetAnchoredPosition(pointer);
            // Drags are measured from this point, so the press itself is a zero drag and the
            // character does not jump into motion.
            orgPos = pointer;
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        ShowPad(false);
        inputVector = {};
        if (auto* knob = RectOf(joystickImage))
            knob->SetAnchoredPosition({0, 0});
    }
    // With a second finger down, inputVector keeps its last value, so the character goes on in the
    // same direction.
    if (!IsPadShown() || Input::TouchCount() > 1)
        return;
    const platform::Vector2 drag = Input::MousePosition() - orgPos;
    const float halfWidth = HalfPadWidth();
    const float halfHeight = HalfPadHeight();
    // Each axis is clamped by itself, which allows a corner drag of (100, 100) with length 141.
    // The travel is therefore limited again to the half width, and the knob stops at about (71,
    // 71), on a circle.
    inputVector = {std::clamp(drag.x, -halfWidth, halfWidth), std::clamp(drag.y, -halfHeight, halfHeight), 0};
    const float travel = std::min(inputVector.Magnitude(), halfWidth);
    const platform::Vector3 knob = inputVector.Normalized() * travel;
    if (auto* rect = RectOf(joystickImage))
        rect->SetAnchoredPosition({knob.x, knob.y});
}

// Returns a vector of length 0 to 1, with screen y mapped to world z. With a half width of 100, a
// drag of (30, 40) has length 50 and gives (0.3, 0, 0.4). A drag of (5, 0) gives 0.05, below the
// dead zone of 0.1, and so no movement.
platform::Vector3 SinglePlayJoystick::GetMoveDir() const {
    const float halfWidth = HalfPadWidth();
    if (!IsPadShown())
        return KeyboardDir();
    // Guards the division below when the pad has no width.
    if (halfWidth <= 0)
        return {};
    const float m = std::min(inputVector.Magnitude(), halfWidth) / halfWidth;
    if (m < joystickDeadZone)
        return {};
    const platform::Vector3 n = inputVector.Normalized();
    return {m * n.x, 0, m * n.y};
}

// The movement keys steer like a stick pushed all the way.
platform::Vector3 SinglePlayJoystick::KeyboardDir() {
    const platform::Vector3 keys{platform::Input::GetAxis("Horizontal"), 0,
                                 platform::Input::GetAxis("Vertical")};
    // Two keys held together give (1, 0, 1) with length 1.41; normalizing keeps diagonals from
    // being faster. Shorter vectors pass through, so a soft axis value still means slow movement.
    return keys.Magnitude() > 1 ? keys.Normalized() : keys;
}

}  // namespace tqv
