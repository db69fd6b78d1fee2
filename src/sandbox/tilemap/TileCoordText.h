#pragma once
// The land table's cell texts: two whole numbers joined by "," ("10,20").
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace tqv {

class TileCoordText {
public:
    // Both parts (spaces around them allowed) parse as integers; none otherwise.
    static std::optional<platform::Vector2Int> Parse(std::string_view text);
    // The two parts joined with ", " ("10, 20"); the text itself when it holds no ",".
    static std::string Spaced(std::string_view text);
};

}  // namespace tqv
