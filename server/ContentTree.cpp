/*
 * Build loads the table documents, derives a version from their plain bytes, and fills two views
 * of them: plain documents for the inline reply and scrambled ones keyed by hashed name. Find then
 * serves the scrambled view. Nothing changes the tree after Build, so the pointers and references
 * it hands out hold for as long as the tree lives.
 */
#include "ContentTree.h"

#include "data/ClientDataByteReader.h"
#include "data/DataVersion.h"
#include "data/Md5.h"
#include "data/TableDocument.h"
#include "data/TableScrambler.h"

namespace tqv::server {
namespace {

// Each document enters the digest with its name and length, so moving bytes from one document
// to the next still changes the version.
std::string DigestOf(const std::vector<TableBytes>& documents) {
    std::string material;
    for (const TableBytes& document : documents) {
        material += document.name;
        material += '\0';
        material += std::to_string(document.bytes.size());
        material += '\0';
        material += document.bytes;
    }
    return Md5::Hex(material);
}

std::string VersionDocument(const std::string& version) {
    std::vector<Scripts::DataVersion> rows(1);
    rows.front().Version = version;
    return TableDocument::Write(rows);
}

}  // namespace

ContentTree::BuildResult ContentTree::Build(const std::filesystem::path& tablesDir, std::uint8_t xorKey) {
    auto reader = std::make_shared<ClientDataByteReader>();
    DataManager::BuildResult built = DataManager::Build(tablesDir.string(), reader);
    if (!built.root) {
        return {nullptr, "tables in " + tablesDir.string() + ": " + built.error};
    }
    // The localisation table is loaded on its own through the same reader. It joins the digest and
    // the scrambled files but not the inline tables.
    ByteReadResult localize = reader->LoadData(tablesDir.string(), kLocalizeTable);
    if (!localize.ok) {
        return {nullptr, std::string(kLocalizeTable) + " in " + tablesDir.string() + ": " + localize.error};
    }

    std::vector<TableBytes> tables = built.root->GetDataStrings();
    // The last entry is the data version, which is rewritten below to name our version.
    if (tables.empty() || tables.back().name != DataVersionManager::kFileName) {
        return {nullptr, "the data set does not end with its version document"};
    }
    // The loaded version document is dropped before hashing; the version cannot depend on a
    // document that has to contain it.
    tables.pop_back();
    std::vector<TableBytes> digested = tables;
    digested.push_back({kLocalizeTable, localize.bytes});
    const std::string digest = DigestOf(digested);
    // A digest shorter than the version length means hashing failed; substr would accept it
    // silently and yield a short or empty version.
    if (digest.size() < kVersionLength) {
        return {nullptr, "the crypto library refused MD5"};
    }

    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ContentTree> tree(new ContentTree());
    tree->tables_ = std::move(built.root);
    tree->version_ = digest.substr(0, kVersionLength);
    const TableBytes versionDocument{DataVersionManager::kFileName, VersionDocument(tree->version_)};
    tree->inlineTables_ = tables;
    tree->inlineTables_.push_back(versionDocument);

    // Added only after the digest was taken, so the version document is served like the others
    // without affecting the version.
    digested.push_back(versionDocument);
    for (const TableBytes& document : digested) {
        // Scrambling works in place, so it is done on a copy.
        std::string scrambled = document.bytes;
        TableScrambler::Apply(scrambled, xorKey);
        tree->scrambledByFileName_.emplace(Md5::Hex(document.name), std::move(scrambled));
    }
    return {std::move(tree), {}};
}

// The version is compared first, so a request for an older data set finds nothing even when the
// file name still exists.
const std::string* ContentTree::Find(std::string_view version, std::string_view fileName) const {
    if (version != version_) {
        return nullptr;
    }
    const auto found = scrambledByFileName_.find(std::string(fileName));
    return found == scrambledByFileName_.end() ? nullptr : &found->second;
}

}  // namespace tqv::server
