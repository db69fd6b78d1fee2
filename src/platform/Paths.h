#pragma once
// Folders of the application. The data folder is --data-dir when given, else
// $XDG_DATA_HOME/tqv, else ~/.local/share/tqv; it is created on first use.
#include <filesystem>
#include <string>

namespace platform {

class Paths {
public:
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);  // empty: the default again
    // Root of the shipped content (content/): TQV_CONTENT_ROOT, else the source tree's content/.
    static std::filesystem::path ContentRoot();
    static void SetContentRoot(const std::filesystem::path& path);
    static std::string ApplicationVersion();  // "1.0.0"
    static std::string PlatformName();        // "Linux"
    static std::string OperatingSystem();     // uname text
};

}  // namespace platform
