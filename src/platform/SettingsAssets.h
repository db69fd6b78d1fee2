#pragma once
// The loaders of settings assets by content type name ("BuildSettingSO", "SoundDataSO", ...).
#include <functional>
#include <memory>
#include <string>

namespace platform {

class SettingsAsset;

class SettingsAssets {
public:
    // Builds the object of `type` from its JSON text; none on a parse error.
    using Loader =
        std::function<std::shared_ptr<SettingsAsset>(const std::string& name, const std::string& json)>;
    // A later registration of the same type replaces the earlier one.
    static void Register(const std::string& type, Loader loader);
    static bool IsRegistered(const std::string& type);
    // None, with a logged error, when the type has no loader or the loader gives none or throws.
    // An object the loader left unnamed gets the asset's name.
    static std::shared_ptr<SettingsAsset> Load(const std::string& type, const std::string& name,
                                               const std::string& json);
};

}  // namespace platform
