#pragma once
// Settings of one build type ("BuildTypeSetting_" + build type in "BuiltIn"): where the game server
// and the content server are, and the one-byte key that scrambles the table files.
//
// The addresses can be replaced at run time: SetAddressOverride (the client's --server option) must
// be called before the "BuiltIn" group loads; every build-type asset read afterwards carries the
// given addresses instead of its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/SettingsAsset.h"

namespace tqv {

class BuildTypeSettingSO : public platform::SettingsAsset {
public:
    using SettingsAsset::SettingsAsset;

    static constexpr const char* kAssetPrefix = "BuildTypeSetting_";
    static constexpr uint8_t kDefaultTableScrambleKey = 0x5A;

    // Base address of the game server; a request goes to it + the request's class name.
    std::string serverBaseUrl = "http://127.0.0.1:8470/";
    // Base address of the content server; tables come from it + "Data/" + version + "/" + file.
    std::string contentServerUrl = "http://127.0.0.1:8470/";
    // Every byte of a table file is XOR-ed with this key on the content server and in the cache.
    uint8_t tableScrambleKey = kDefaultTableScrambleKey;

    // Both addresses get a trailing '/' when they lack one.
    static void SetAddressOverride(const std::string& serverBaseUrl, const std::string& contentServerUrl);
    static void ClearAddressOverride();

    static std::shared_ptr<platform::SettingsAsset> Load(const std::string& name, const std::string& json);

private:
    struct Addresses {
        std::string serverBaseUrl;
        std::string contentServerUrl;
    };
    static inline std::optional<Addresses> addressOverride_;
};

}  // namespace tqv
