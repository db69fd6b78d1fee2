#pragma once
// A player's pointer and keyboard acting on the laid-out UI, as the window sees them.
// A click acts when the pointer goes up over the same selectable it went down on: a Button is
// pressed, a Toggle flips, an InputField takes the keyboard focus. A Slider follows the pointer
// while it is held. Typed text goes into the focused field (onValueChanged per edit); Return, or a
// press anywhere else, ends the edit (onEndEdit). The wheel scrolls the list under the pointer one
// row per notch. Points are in screen space (see UiLayout).
//
// Pointer handlers (UiPointerHandler) hear the pointer: the objects under it are the raycast hit
// and its ancestors; those it leaves get OnPointerExit, then those it comes onto OnPointerEnter,
// each deepest first. A press and release on the same hit object send OnPointerClick to the
// nearest object with a handler, from the hit up.
#include <string>
#include <vector>

#include "platform/InputField.h"
#include "platform/Object.h"
#include "platform/Selectable.h"
#include "platform/Slider.h"
#include "platform/UiLayout.h"

namespace platform {

class UiPointer {
public:
    void Down(const std::vector<UiNode>& nodes, Vector2 point);
    void Move(const std::vector<UiNode>& nodes, Vector2 point);
    void Up(const std::vector<UiNode>& nodes, Vector2 point);
    // Positive notches scroll towards the first row.
    void Scroll(const std::vector<UiNode>& nodes, Vector2 point, float notches);

    void Type(const std::string& utf8);
    // Removes the last character (not byte) of the focused field's text.
    void Backspace();
    void EndEdit();
    // The pointer left the UI (the window): every hovered object is exited.
    void Leave();
    // The field taking typed text, while it can still be edited.
    InputField* Focused() const;

private:
    void SlideTo(const std::vector<UiNode>& nodes, Vector2 point);
    // Sends exits and enters for the objects under the point; the index of the hit node, or -1.
    int Hover(const std::vector<UiNode>& nodes, Vector2 point);

    std::vector<Handle<GameObject>> hovered_;  // deepest first
    std::vector<Handle<GameObject>> under_;    // scratch of Hover, kept for its storage
    Handle<GameObject> pressedObject_;
    Handle<Selectable> pressed_;
    Handle<Slider> sliding_;
    Handle<InputField> focused_;
};

}  // namespace platform
