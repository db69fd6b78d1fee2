#include "packets/JsonTextWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "packets/LastOfEqualKeys.h"
#include "packets/ShortestFloat.h"

namespace tqv {
namespace {

// Printable ASCII other than the quote and the backslash: written as it is.
bool NeedsNoEscape(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

}  // namespace

JsonTextWriter::MemberOrder JsonTextWriter::SortedOrder(const std::vector<std::string_view>& keys) {
    std::vector<std::size_t> indexes(keys.size());
    std::iota(indexes.begin(), indexes.end(), std::size_t{0});
    return {keys.size(),
            SortedLastOfEqualKeys(std::move(indexes), [&](std::size_t index) { return keys[index]; })};
}

// In the tree's number format.
void JsonTextWriter::WriteFloat(float value) {
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    out_ += nlohmann::json(ShortestWidening(value)).dump();
}

void JsonTextWriter::WriteString(std::string_view text) {
    if (NeedsNoEscape(text)) {
        WritePlainString(text);
        return;
    }
    // Escapes and UTF-8 checks are rare: the tree's own writer does them.
    out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonTextWriter::WritePlainString(std::string_view text) {
    out_ += '"';
    out_ += text;
    out_ += '"';
}

}  // namespace tqv
