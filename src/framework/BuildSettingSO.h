#pragma once
// The build's settings asset ("BuildSetting" in "BuiltIn"): the build type, which selects the
// build-type asset, the build number, and the outside pages of this build.
#include <memory>
#include <string>

#include "platform/SettingsAsset.h"

namespace tqv {

class BuildSettingSO : public platform::SettingsAsset {
public:
    using SettingsAsset::SettingsAsset;

    std::string buildType;
    // Shown in the version line and sent as the version of every request.
    int buildNo = 0;
    std::string storeUrl;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string marketplaceUrl;

    static std::shared_ptr<platform::SettingsAsset> Load(const std::string& name, const std::string& json);
};

}  // namespace tqv
