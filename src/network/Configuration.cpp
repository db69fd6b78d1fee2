/*
 * Builds a device identifier from the stored setting or, failing that, from the host and folder
 * names; nothing is written back.
 */
#include "network/Configuration.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "framework/MyPlayerPrefs.h"

namespace tqv {
namespace {

// Empty text counts as blank. The unsigned char parameter keeps isspace defined for bytes above
// 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string HostName() {
    // The zeroed buffer and the size less one keep a cut-off name terminated.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string WorkingFolderParentName() {
    std::error_code error;
    // For /srv/game/bin this yields "game".
    const auto working = std::filesystem::current_path(error);
    return error ? std::string() : working.parent_path().filename().string();
}

}  // namespace

std::string Configuration::DeviceUniqueIdentifier() {
    const std::string stored = MyPlayerPrefs::GetString(kDeviceUniqueIdentifierKey);
    if (!IsBlank(stored))
        return stored;
    return HostName() + WorkingFolderParentName();
}

}  // namespace tqv
