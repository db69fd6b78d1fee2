#include "packets/JsonTextWriter.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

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
    std::stable_sort(indexes.begin(), indexes.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    MemberOrder order{keys.size(), {}};
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const bool overwritten = i + 1 < indexes.size() && keys[indexes[i]] == keys[indexes[i + 1]];
        if (!overwritten) {
            order.written.push_back(indexes[i]);
        }
    }
    return order;
}

void JsonTextWriter::WriteSigned(std::int64_t value) {
    char text[24];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    out_.append(text, written.ptr);
}

void JsonTextWriter::WriteUnsigned(std::uint64_t value) {
    char text[24];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    out_.append(text, written.ptr);
}

// The shortest decimal text that reads back as the same float, in the tree's number format.
void JsonTextWriter::WriteFloat(float value) {
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    double widened = 0;
    std::from_chars(text, written.ptr, widened);
    out_ += nlohmann::json(widened).dump();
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
