/*
 * Builds a camera placement asset from its JSON text, field by field; malformed JSON throws out of
 * Load before an asset is made.
 */
#include "framework/CameraViewSettingSO.h"

#include "framework/SettingsJson.h"

namespace tqv {

std::shared_ptr<platform::SettingsAsset> CameraViewSettingSO::Load(const std::string& name,
                                                                   const std::string& json) {
    using settings_json::Read;
    const auto data = nlohmann::json::parse(json);
    auto asset = std::make_shared<CameraViewSettingSO>(name);
    // The move type is looked up by name in kCameraMoveTypeNames, whose order follows the enum:
    // "Fix" is 0, "FollowPlayer" is 1.
    settings_json::ReadEnum(data, "cameraMoveType", kCameraMoveTypeNames, asset->cameraMoveType);
    Read(data, "rotate", asset->rotate);
    Read(data, "dist", asset->dist);
    Read(data, "height", asset->height);
    Read(data, "fieldOfView", asset->fieldOfView);
    return asset;
}

}  // namespace tqv
