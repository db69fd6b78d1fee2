/*
 * Turns a float into a JSON number that keeps its shortest decimal digits.
 */
#include "packets/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace tqv {

nlohmann::json JsonWriter::WriteFloat(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    // Casting 0.1f straight to double would give 0.10000000149011612, not 0.1.
    double widened = 0;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

}  // namespace tqv
