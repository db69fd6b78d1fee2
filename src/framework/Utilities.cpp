/*
 * Reads the bytes of text assets through the asset manager and converts table-style colour values
 * to platform colours.
 */
#include "framework/Utilities.h"

#include "framework/AssetManager.h"
#include "platform/Assets.h"

namespace tqv {

std::optional<std::string> Utilities::LoadData(const std::string& path, const std::string& fileName) {
    if (path.empty())
        return std::nullopt;
    auto* asset = AssetManager::Instance().GetAsset<platform::TextAsset>(path, fileName);
    if (!asset)
        return std::nullopt;
    return asset->Bytes();
}

// Nothing is clamped: (255, 0, 0, 50) gives (1, 0, 0, 0.5), and larger inputs give components
// above 1.
platform::Color Utilities::RgbaToColor(float r, float g, float b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 100.0f};
}

}  // namespace tqv
