/*
 * Reads a build type's settings from JSON and, when an address override is set, puts its two
 * addresses over those read. The override is static and shared by every later Load; assets already
 * built keep the addresses they have.
 */
#include "framework/BuildTypeSettingSO.h"

#include "base/ResetRegistry.h"
#include "framework/SettingsJson.h"

namespace tqv {

namespace {

// Registers the clearing of the override with the reset registry, so that one set earlier does not
// carry over a Game stage reset.
const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::BuildTypeSettingSO::addressOverride",
                                  &BuildTypeSettingSO::ClearAddressOverride};

// "abc" becomes "abc/", "abc/" stays as it is and an empty address becomes "/".
std::string WithTrailingSlash(std::string address) {
    if (address.empty() || address.back() != '/')
        address += '/';
    return address;
}

}  // namespace

void BuildTypeSettingSO::SetAddressOverride(const std::string& serverBaseUrl,
                                            const std::string& contentServerUrl) {
    addressOverride_ = Addresses{WithTrailingSlash(serverBaseUrl), WithTrailingSlash(contentServerUrl)};
}

void BuildTypeSettingSO::ClearAddressOverride() {
    addressOverride_.reset();
}

std::shared_ptr<platform::SettingsAsset> BuildTypeSettingSO::Load(const std::string& name,
                                                                  const std::string& json) {
    using settings_json::Read;
    const auto data = nlohmann::json::parse(json);
    auto asset = std::make_shared<BuildTypeSettingSO>(name);
    Read(data, "serverBaseUrl", asset->serverBaseUrl);
    Read(data, "contentServerUrl", asset->contentServerUrl);
    // Read as an int so that the range check sees the real number: narrowed to a byte first, 300
    // would turn into 44 and pass.
    int key = asset->tableScrambleKey;
    Read(data, "tableScrambleKey", key);
    if (key < 0 || key > 255)
        throw std::out_of_range("tableScrambleKey must be one byte (0 to 255)");
    asset->tableScrambleKey = static_cast<uint8_t>(key);
    // Must come after the reads above, or the file's addresses would replace the override.
    if (addressOverride_) {
        asset->serverBaseUrl = addressOverride_->serverBaseUrl;
        asset->contentServerUrl = addressOverride_->contentServerUrl;
    }
    return asset;
}

}  // namespace tqv
