#pragma once
// Turns the laid-out UI into simple draw commands: filled and outlined rectangles and labels, in
// draw order. We ship no pixel art, so an Image is a rectangle in its colour with its sprite name
// written small inside; a Text is a centred label; Button, Toggle, Slider and InputField draw
// their rectangle and state. Colours carry the node's CanvasGroup alpha.
#include <string>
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
    std::string text;
    int fontSize = 0;
    Align align = Align::Center;
    bool shadow = false;  // a dark copy under the label keeps it readable on any background
};

class UiPainter {
public:
    static std::vector<UiDrawCommand> Paint(const std::vector<UiNode>& nodes, const InputField* focused);
};

}  // namespace platform
