#include "window/WindowInput.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InputMethod.h"

namespace platform {
namespace {

constexpr int kPrimaryPointer = 0;

KeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return KeyCode::None;
    }
}

KeyCode MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

// The lowest pointer id no finger holds, above the primary's.
int FreeSecondaryId(const std::map<SDL_FingerID, int>& fingers) {
    for (int id = kPrimaryPointer + 1;; ++id) {
        bool taken = false;
        for (const auto& [finger, pointerId] : fingers)
            taken = taken || pointerId == id;
        if (!taken)
            return id;
    }
}

bool PrimaryHeld(const std::map<SDL_FingerID, int>& fingers) {
    for (const auto& [finger, pointerId] : fingers)
        if (pointerId == kPrimaryPointer)
            return true;
    return false;
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window, UiPointer& pointer, Layout layout, ToScreen toScreen,
                         ToWindow toWindow)
    : window_(window),
      pointer_(pointer),
      layout_(std::move(layout)),
      toScreen_(std::move(toScreen)),
      toWindow_(std::move(toWindow)) {
    // SDL starts with text input on; it runs only while a field has the focus.
    SDL_StopTextInput();
}

void WindowInput::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    ActOnClose();
    FollowFocus();
}

void WindowInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitEvent_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            HandleText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            HandleEditing(event.edit);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Pointer(InputEvent::Kind::PointerMove, kPrimaryPointer,
                        toScreen_(event.motion.x, event.motion.y), KeyCode::None);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID)
                HandleMouseButton(event.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            float notches = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                notches = -notches;
            Input::Queue({.kind = InputEvent::Kind::Scroll, .position = pointerPosition_, .value = notches});
            pointer_.Scroll(layout_(), pointerPosition_, notches);
            break;
        }
        default:
            break;
    }
    FollowFocus();
}

void WindowInput::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            windowClosed_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            pointer_.Leave();
            break;
        default:
            break;
    }
}

void WindowInput::HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode sym = event.keysym.sym;
    // While the input method composes, these keys are its own.
    if (down && pointer_.Focused() && InputMethod::CompositionString().empty()) {
        if (sym == SDLK_BACKSPACE)
            pointer_.Backspace();
        else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)
            pointer_.EndEdit();
    }
    const KeyCode key = KeyOf(sym);
    if (key == KeyCode::None || event.repeat)
        return;
    Input::Queue({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = key});
}

void WindowInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const KeyCode button = MouseButtonOf(event.button);
    if (button == KeyCode::None)
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    Pointer(down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp, kPrimaryPointer,
            toScreen_(event.x, event.y), button);
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Vector2 point = toScreen_(static_cast<int>(event.x * static_cast<float>(width)),
                                    static_cast<int>(event.y * static_cast<float>(height)));
    auto it = fingers_.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (it != fingers_.end())
            return;
        const int id = PrimaryHeld(fingers_) ? FreeSecondaryId(fingers_) : kPrimaryPointer;
        fingers_[event.fingerId] = id;
        Pointer(InputEvent::Kind::PointerDown, id, point, KeyCode::None);
        return;
    }
    if (it == fingers_.end())
        return;
    const int id = it->second;
    if (event.type == SDL_FINGERUP)
        fingers_.erase(it);
    Pointer(event.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp : InputEvent::Kind::PointerMove, id,
            point, KeyCode::None);
}

// Queues the pointer event; the primary pointer's left button (or finger) also acts on the UI.
void WindowInput::Pointer(InputEvent::Kind kind, int pointerId, Vector2 point, KeyCode button) {
    Input::Queue({.kind = kind, .key = button, .position = point, .pointerId = pointerId});
    if (pointerId != kPrimaryPointer)
        return;
    pointerPosition_ = point;
    if (kind == InputEvent::Kind::PointerMove) {
        pointer_.Move(layout_(), point);
        return;
    }
    if (button != KeyCode::None && button != KeyCode::Mouse0)
        return;
    if (kind == InputEvent::Kind::PointerDown)
        pointer_.Down(layout_(), point);
    else
        pointer_.Up(layout_(), point);
}

void WindowInput::HandleText(const char* utf8) {
    InputMethod::SetCompositionString("");
    pointer_.Type(utf8);
}

void WindowInput::HandleEditing(const SDL_TextEditingEvent& event) {
    if (pointer_.Focused())
        InputMethod::SetCompositionString(event.text);
}

void WindowInput::FollowFocus() {
    InputField* field = pointer_.Focused();
    if (field == focused_.Get() && (field != nullptr) == static_cast<bool>(SDL_IsTextInputActive()))
        return;
    focused_ = platform::Handle<InputField>(field);
    InputMethod::SetEditedField(field);
    InputMethod::SetCompositionString("");
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    for (const UiNode& node : layout_())
        if (node.object == &field->gameObject()) {
            SDL_Rect at = toWindow_(node.rect);
            SDL_SetTextInputRect(&at);
        }
    SDL_StartTextInput();
}

void WindowInput::ActOnClose() {
    const bool closed = windowClosed_;
    const bool quit = quitEvent_;
    windowClosed_ = false;
    quitEvent_ = false;
    if (closed && closeHandler_)
        closeHandler_();
    else if (closed || quit)
        Engine::RequestQuit();
}

}  // namespace platform
