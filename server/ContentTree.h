#pragma once
// The content server's files, built once at start from the plain table documents:
// Data/<version>/<md5 of the record class name>, every document scrambled with the key byte.
// The version is a digest of the documents, so a client's cache follows every table change.
// The served DataVersion document names that version, in the files and in the inline bundle.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/DataManager.h"
#include "data/TableBytes.h"

namespace tqv::server {

class ContentTree {
public:
    struct BuildResult {
        std::unique_ptr<ContentTree> tree;  // null when the tables could not be read
        std::string error;
    };

    static constexpr const char* kLocalizeTable = "LocalizeData";
    static constexpr std::size_t kVersionLength = 12;

    // tablesDir holds <RecordClass>.xml for every table and the localisation table.
    static BuildResult Build(const std::filesystem::path& tablesDir, std::uint8_t xorKey);

    const std::string& Version() const { return version_; }
    // The scrambled file, or null for any version or name that is not exactly one of ours.
    const std::string* Find(std::string_view version, std::string_view fileName) const;
    // The plain documents as the DataVersion reply carries them: every table in table order,
    // the data version last.
    const std::vector<TableBytes>& InlineTables() const { return inlineTables_; }
    // The rows the game rules read: the same documents the client gets.
    const DataManager& Tables() const { return *tables_; }

private:
    ContentTree() = default;

    std::shared_ptr<const DataManager> tables_;
    std::string version_;
    std::vector<TableBytes> inlineTables_;
    std::unordered_map<std::string, std::string> scrambledByFileName_;
};

}  // namespace tqv::server
