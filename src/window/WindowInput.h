#pragma once
// The player's mouse, fingers and keyboard as the window receives them (SDL events), turned into
// engine input (Input) and UI actions (UiPointer).
//
// The mouse, or the first finger down, is the primary pointer: it hovers, presses and clicks the
// UI and moves Input's mouse position; further fingers only count as touches. Mouse events SDL
// makes up from fingers are ignored, the fingers themselves being heard. The wheel scrolls the
// list under the pointer. Keys reach Input; while a field has the focus, Backspace and Return
// edit it (unless the input method is composing), typed text goes into it, and the input method's
// composition is kept in InputMethod. The focused field is told to InputMethod, and SDL's text
// input runs only while there is one, with the input method's candidates placed at the field.
//
// Closing the window (its close event, which SDL follows with a quit event) calls the close
// handler once; without one, or on a quit event alone (a signal, the session ending), the engine
// is asked to quit.
#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/UiLayout.h"
#include "platform/UiPointer.h"

namespace platform {

class WindowInput {
public:
    using Layout = std::function<const std::vector<UiNode>&()>;
    // A point of the window (in window coordinates) in screen space.
    using ToScreen = std::function<Vector2(int x, int y)>;
    // A rectangle of screen space in window coordinates.
    using ToWindow = std::function<SDL_Rect(const Rect& screen)>;

    WindowInput(SDL_Window* window, UiPointer& pointer, Layout layout, ToScreen toScreen, ToWindow toWindow);

    void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // Handles every pending SDL event, then acts on a close and follows the focused field.
    void Pump();
    void HandleEvent(const SDL_Event& event);

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleText(const char* utf8);
    void HandleEditing(const SDL_TextEditingEvent& event);
    void Pointer(InputEvent::Kind kind, int pointerId, Vector2 point, KeyCode button);
    void FollowFocus();
    void ActOnClose();

    SDL_Window* window_;
    UiPointer& pointer_;
    Layout layout_;
    ToScreen toScreen_;
    ToWindow toWindow_;
    std::function<void()> closeHandler_;
    Vector2 pointerPosition_{};  // the primary pointer's last point
    bool windowClosed_ = false;
    bool quitEvent_ = false;
    // Fingers down by SDL id, with the pointer id each was given (0 for the primary).
    std::map<SDL_FingerID, int> fingers_;
    Handle<InputField> focused_;
};

}  // namespace platform
