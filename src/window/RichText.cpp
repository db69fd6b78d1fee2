/*
 * Splits UTF-8 text into code points, each with the colour of the innermost open tag. Parse walks
 * the bytes once, keeping the open colours on a stack and using ColorOf for tag values and Decode
 * for everything else. Text that does not form a usable tag is kept as visible characters, and
 * malformed bytes become replacement characters, so no input makes Parse fail.
 */
#include "window/RichText.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct Named {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr std::array<Named, 20> kNamed{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"white", 0xffffff},   {"yellow", 0xffff00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Color FromRgba(std::uint32_t rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// One code point from the front of text; the bytes it took (at least 1).
std::pair<char32_t, size_t> Decode(std::string_view text) {
    // Reads the first byte without a test, so text must not be empty; Parse calls this only while
    // bytes remain.
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte
    // only, so decoding resumes at the next one.
    if (length == 0 || length > text.size())
        return {kReplacement, 1};
    if (length == 1)
        return {lead, 1};
    // Strips the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {kReplacement, 1};
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

}  // namespace

std::optional<Color> RichText::ColorOf(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        // Only RRGGBB and RRGGBBAA are accepted; eight digits fill the 32 bits exactly, so the
        // shifts below lose nothing.
        if (value.size() != 6 && value.size() != 8)
            return std::nullopt;
        std::uint32_t rgba = 0;
        for (char c : value) {
            int digit = HexDigit(c);
            if (digit < 0)
                return std::nullopt;
            rgba = (rgba << 4) | static_cast<std::uint32_t>(digit);
        }
        // Six digits get full alpha appended: "#ff8000" becomes 0xff8000ff.
        return FromRgba(value.size() == 6 ? (rgba << 8) | 0xff : rgba);
    }
    // Names must match exactly, in lower case and without spaces or quotes.
    for (const Named& named : kNamed)
        if (named.name == value)
            return FromRgba((named.rgb << 8) | 0xff);
    return std::nullopt;
}

void RichText::Parse(std::string_view utf8, std::vector<RichGlyph>& out) {
    out.clear();
    // A stack, so that closing an inner tag brings back the colour around it.
    std::vector<Color> colors;
    size_t at = 0;
    while (at < utf8.size()) {
        const std::string_view rest = utf8.substr(at);
        if (rest.starts_with(kOpen)) {
            const size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                // With an unknown colour, or no '>' at all, nothing is skipped: the '<' is decoded
                // below as an ordinary character and the rest of the tag follows it.
                if (auto color = ColorOf(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    colors.push_back(*color);
                    at += end + 1;
                    continue;
                }
            }
        }
        // A closing tag with no colour open is shown as text, which also keeps pop_back off an
        // empty stack.
        if (rest.starts_with(kClose) && !colors.empty()) {
            colors.pop_back();
            at += kClose.size();
            continue;
        }
        const auto [code, length] = Decode(rest);
        RichGlyph glyph{code};
        // Outside every tag the glyph keeps the default colour member of RichGlyph.
        if (!colors.empty())
            glyph.color = colors.back();
        out.push_back(glyph);
        at += length;
    }
}

// Appends without clearing out, so a string can be built from several calls. The limits are the
// largest values that 7, 11 and 16 payload bits hold; 0x20AC takes the three-byte branch and gives
// E2 82 AC.
void RichText::AppendUtf8(char32_t code, std::vector<char>& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace platform
