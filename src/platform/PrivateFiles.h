#pragma once
// Files that only this user may read (folders 0700, files 0600), written so that a crash leaves
// either the old contents or the new, never a mix. Errors come back as text; nothing throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PrivateFiles {
public:
    // Creates the folder and any missing parent; each folder made here gets mode 0700.
    static bool CreateFolders(const std::filesystem::path& folder, std::string& error);
    // Replaces target through target + ".tmp": written, flushed to disk, then renamed over target.
    static bool Replace(const std::filesystem::path& target, std::string_view contents, std::string& error);
    // Creates target with contents unless it already exists, also against another process doing the
    // same. False when it was not created; error stays empty when target already existed.
    static bool CreateExclusive(const std::filesystem::path& target, std::string_view contents,
                                std::string& error);
    // Appends contents to the file (created 0600 when missing) with one write, so that lines of
    // concurrent writers do not interleave.
    static bool Append(const std::filesystem::path& file, std::string_view contents, std::string& error);
    // The whole file; none when it does not exist (error empty) or cannot be read (error says why).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace platform
