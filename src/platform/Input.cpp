/*
 * Turns queued input events into per-frame state that game code polls. Queue may be called from
 * any thread and only stores the event; BeginFrame takes the whole batch, clears what lasts one
 * frame, and applies the events in order. Held keys, pressed pointers and axis values carry over
 * between frames. The mutex guards the queue alone, so BeginFrame, Reset and the getters belong on
 * one thread.
 */
#include "platform/Input.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace platform {
namespace {

struct InputState {
    std::mutex queueMutex;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frameEvents;
    std::set<KeyCode> held;
    std::set<KeyCode> down;
    std::set<KeyCode> up;
    std::set<int> pointersDown;
    std::map<std::string, float> axes;
    float scroll = 0;
    Vector2 mousePosition{};
    Vector2 mouseDelta{};
};

InputState& State() {
    static InputState state;
    return state;
}

// Pointer events name their button in `key`; a touch (no button) counts as the left button.
KeyCode PointerButton(const InputEvent& event) {
    if (event.key == KeyCode::Mouse0 || event.key == KeyCode::Mouse1 || event.key == KeyCode::Mouse2)
        return event.key;
    return KeyCode::Mouse0;
}

constexpr int kPrimaryPointer = 0;
constexpr float kMouseAxisPerPixel = 0.1f;

// A held key pair as an axis value: -1, 0 or 1.
float KeyAxis(const InputState& s, KeyCode negative, KeyCode negativeArrow, KeyCode positive,
              KeyCode positiveArrow) {
    const bool minus = s.held.contains(negative) || s.held.contains(negativeArrow);
    const bool plus = s.held.contains(positive) || s.held.contains(positiveArrow);
    // A with the left arrow still gives -1, not -2; A with D gives 0.
    return static_cast<float>(plus) - static_cast<float>(minus);
}

KeyCode MouseKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        case 2:
            return KeyCode::Mouse2;
        default:
            // Other button numbers have no key of their own and are looked up as None.
            return KeyCode::None;
    }
}

void Press(InputState& s, KeyCode key) {
    // A held key repeating its down event does not count as a new press.
    if (s.held.insert(key).second)
        s.down.insert(key);
}

void Release(InputState& s, KeyCode key) {
    // A release without a press on record is ignored. A press and release in the same frame leave
    // the key in both `down` and `up`, but not in `held`.
    if (s.held.erase(key) > 0)
        s.up.insert(key);
}

void Apply(InputState& s, const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            Press(s, e.key);
            break;
        case InputEvent::Kind::KeyUp:
            Release(s, e.key);
            break;
        case InputEvent::Kind::PointerDown:
            s.pointersDown.insert(e.pointerId);
            // Further pointers count as touches but do not move the mouse or press its buttons.
            if (e.pointerId != kPrimaryPointer)
                break;
            s.mousePosition = e.position;
            Press(s, PointerButton(e));
            break;
        case InputEvent::Kind::PointerMove:
            if (e.pointerId == kPrimaryPointer) {
                // Adds up all moves of the frame, and needs the old position, so it comes before
                // the overwrite. Moves from x 10 to 14 and then 17 give 4 + 3 = 7.
                s.mouseDelta = s.mouseDelta + (e.position - s.mousePosition);
                s.mousePosition = e.position;
            }
            break;
        case InputEvent::Kind::PointerUp:
            s.pointersDown.erase(e.pointerId);
            if (e.pointerId != kPrimaryPointer)
                break;
            // The position jumps here without adding to the delta, as it does on PointerDown; only
            // moves count as motion.
            s.mousePosition = e.position;
            Release(s, PointerButton(e));
            break;
        case InputEvent::Kind::Scroll:
            s.scroll += e.value;
            break;
        case InputEvent::Kind::Axis:
            // The last value stays until another event for the same axis or a Reset, unlike
            // scroll, which starts from zero each frame.
            s.axes[e.axis] = e.value;
            break;
    }
}

}  // namespace

void Input::Queue(const InputEvent& event) {
    std::lock_guard lock(State().queueMutex);
    State().queue.push_back(event);
}

bool Input::GetKeyDown(KeyCode key) {
    return State().down.contains(key);
}
bool Input::GetKey(KeyCode key) {
    return State().held.contains(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().up.contains(key);
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}
Vector2 Input::MousePosition() {
    return State().mousePosition;
}

float Input::GetAxis(const std::string& axis) {
    if (axis == "Mouse ScrollWheel")
        return State().scroll;
    const InputState& s = State();
    if (axis == "Mouse X" || axis == "Mouse Y") {
        auto it = s.axes.find(axis);
        const float moved = axis == "Mouse X" ? s.mouseDelta.x : s.mouseDelta.y;
        // Mouse axes are not clamped: 30 pixels in a frame add 3.0 to any value sent as an axis
        // event.
        return (it == s.axes.end() ? 0.0f : it->second) + moved * kMouseAxisPerPixel;
    }
    float keys = 0;
    if (axis == "Horizontal")
        keys = KeyAxis(s, KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    else if (axis == "Vertical")
        keys = KeyAxis(s, KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    auto it = s.axes.find(axis);
    // Keys and a sent axis value add up before the clamp: 0.6 with D held is 1.6, which becomes 1.
    // An unknown axis name reads 0.
    return std::clamp((it == s.axes.end() ? 0.0f : it->second) + keys, -1.0f, 1.0f);
}

int Input::TouchCount() {
    // A pressed mouse is included, since PointerDown records the primary pointer's id as well.
    return static_cast<int>(State().pointersDown.size());
}
const std::vector<InputEvent>& Input::FrameEvents() {
    // The contents are replaced at the next BeginFrame, so copy events that are needed for longer.
    return State().frameEvents;
}

void Input::BeginFrame() {
    InputState& s = State();
    {
        std::lock_guard lock(s.queueMutex);
        // Taking the batch under the lock keeps the wait short for queueing threads; events
        // arriving after this go to the next frame.
        s.frameEvents = std::move(s.queue);
        s.queue.clear();
    }
    // Cleared before the new events are applied, so a press or release is reported for exactly one
    // frame.
    s.down.clear();
    s.up.clear();
    s.scroll = 0;
    s.mouseDelta = {};
    for (const InputEvent& e : s.frameEvents)
        Apply(s, e);
}

// Also drops held keys and pressed pointers without reporting them in `up`, so a key still down
// needs a new down event to count again.
void Input::Reset() {
    InputState& s = State();
    {
        std::lock_guard lock(s.queueMutex);
        s.queue.clear();
    }
    s.frameEvents.clear();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.pointersDown.clear();
    s.axes.clear();
    s.scroll = 0;
    s.mousePosition = {};
    s.mouseDelta = {};
}

}  // namespace platform
