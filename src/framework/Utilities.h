#pragma once
// Small static helpers shared by the framework and the data tables.
#include <optional>
#include <string>

#include "platform/Math.h"

namespace tqv {

class Utilities {
public:
    // The bytes of the text asset fileName in the loaded asset group path; none when the path is
    // empty or the asset is missing.
    static std::optional<std::string> LoadData(const std::string& path, const std::string& fileName);
    // Red, green and blue on a 0 to 255 scale, alpha in percent.
    static platform::Color RgbaToColor(float r, float g, float b, float a);
};

}  // namespace tqv
