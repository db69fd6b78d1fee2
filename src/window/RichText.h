#pragma once
// The colour tags of a label's text: "<color=#rrggbb>", "<color=#rrggbbaa>" or "<color=name>"
// (red, green, blue, white, black, yellow, orange, cyan, magenta, grey, ...) up to "</color>",
// nestable. Anything else that looks like a tag, an unknown colour or a closing tag without an
// opening one stays in the text as written.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace platform {

struct RichGlyph {
    char32_t code = 0;
    std::optional<Color> color;  // none: the label's own colour
};

class RichText {
public:
    // Decodes the UTF-8 text into glyphs with their tag colours, reusing out's storage. An invalid
    // byte becomes U+FFFD.
    static void Parse(std::string_view utf8, std::vector<RichGlyph>& out);
    // The colour of a tag's value ("#ff0000", "red"); none when it is no colour.
    static std::optional<Color> ColorOf(std::string_view value);
    // Appends the code point as UTF-8.
    static void AppendUtf8(char32_t code, std::vector<char>& out);
};

}  // namespace platform
