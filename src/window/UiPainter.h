#pragma once
// Turns the laid-out UI into simple draw commands: filled and outlined rectangles and labels, in
// draw order. We ship no pixel art, so an Image is a rectangle in its colour with its sprite name
// written small inside; a Text is a centred label; Button, Toggle, Slider and InputField draw
// their rectangle and state. Colours carry the node's CanvasGroup alpha.
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/UiLayout.h"

namespace platform {

class InputField;

struct UiDrawCommand {
    enum class Kind { Fill, Outline, Label };
    enum class Align { Center, TopLeft, Left };
    Kind kind = Kind::Fill;
    Rect rect;  // screen space (see UiLayout)
    Color color;
    std::string_view text;  // the widget's own text: valid until the UI changes
    int fontSize = 0;
    Align align = Align::Center;
    bool shadow = false;  // a dark copy under the label keeps it readable on any background
    bool caret = false;   // the focused field's text cursor follows the label
};

class UiPainter {
public:
    // Replaces the commands with those of the nodes; the vector's storage is reused, so a steady
    // frame allocates nothing.
    static void Paint(const std::vector<UiNode>& nodes, const InputField* focused,
                      std::vector<UiDrawCommand>& commands);
};

}  // namespace platform
