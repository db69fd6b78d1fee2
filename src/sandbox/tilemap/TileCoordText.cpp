/*
 * Reads and reformats the land table's "x,y" texts. Parse splits at the first comma and needs a
 * whole number on each side, while Spaced only inserts spaces and checks nothing.
 */
#include "sandbox/tilemap/TileCoordText.h"

#include <charconv>

namespace tqv {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading "-" but not a "+".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "10a". A number too large for int comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<platform::Vector2Int> TileCoordText::Parse(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = ParseInt(text.substr(0, comma));
    // Any further comma stays in this part and fails there, so "1,2,3" gives none.
    const auto y = ParseInt(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return platform::Vector2Int{*x, *y};
}

std::string TileCoordText::Spaced(std::string_view text) {
    std::string spaced;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // After the last comma the count is huge, and substr cuts it to the rest of the text.
        spaced += text.substr(start, comma - start);
        if (comma == std::string_view::npos)
            return spaced;
        spaced += ", ";
        start = comma + 1;
    }
}

}  // namespace tqv
