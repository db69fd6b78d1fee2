/*
 * Builds a BuildSettingSO from its JSON text, one field per key of the same name, and hands it
 * back as the SettingsAsset base.
 */
#include "framework/BuildSettingSO.h"

#include "framework/SettingsJson.h"

namespace tqv {

std::shared_ptr<platform::SettingsAsset> BuildSettingSO::Load(const std::string& name,
                                                              const std::string& json) {
    using settings_json::Read;
    // Malformed JSON throws here, before the asset exists, so the caller gets an exception and not
    // a null pointer.
    const auto data = nlohmann::json::parse(json);
    auto asset = std::make_shared<BuildSettingSO>(name);
    Read(data, "buildType", asset->buildType);
    Read(data, "buildNo", asset->buildNo);
    Read(data, "storeUrl", asset->storeUrl);
    Read(data, "privacyPolicyUrl", asset->privacyPolicyUrl);
    Read(data, "termsOfServiceUrl", asset->termsOfServiceUrl);
    Read(data, "marketplaceUrl", asset->marketplaceUrl);
    return asset;
}

}  // namespace tqv
