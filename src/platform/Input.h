#pragma once
// Input as events per frame. Producers (the window, tests) queue events; Engine::Step turns the
// queue into this frame's state, so GetKeyDown is true for exactly one frame.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Tab,
    Backspace,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    LeftShift,
    LeftControl,
    LeftAlt,
    Mouse0,
    Mouse1,
    Mouse2,
};

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Scroll, Axis };
    Kind kind;
    KeyCode key = KeyCode::None;
    Vector2 position{};  // pointer, in screen pixels
    float value = 0;     // scroll delta or axis value
    std::string axis;    // "Horizontal", "Vertical", "Mouse ScrollWheel"
    // 0 is the primary pointer (the mouse, or the first finger down): only it moves MousePosition
    // and presses the mouse buttons; every pointer down counts in TouchCount.
    int pointerId = 0;
};

class Input {
public:
    static void Queue(const InputEvent& event);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // "Horizontal" and "Vertical" also follow the held keys: A/D and the left and right arrows,
    // S/W and the down and up arrows; together with an axis event the value stays within -1..1.
    // "Mouse X" and "Mouse Y" add to their axis events a tenth of the pixels the primary pointer
    // moved this frame (y up).
    static float GetAxis(const std::string& axis);
    static int TouchCount();
    // Events of the current frame, in arrival order.
    static const std::vector<InputEvent>& FrameEvents();

    // Called by Engine::Step.
    static void BeginFrame();
    static void Reset();
};

}  // namespace platform
