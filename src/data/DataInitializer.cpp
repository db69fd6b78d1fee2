/*
 * Loads the game's tables as a data-version reply directs, either from tables inside the reply or
 * by version from the content server. The version path checks the name, clears a cache left by
 * another version, then starts DataManager with a downloading reader. Failures found on the way
 * are logged and returned as a result with a reason.
 */
#include "data/DataInitializer.h"

#include <memory>
#include <system_error>

#include "base/Log.h"
#include "data/CdnByteReader.h"
#include "data/ClientCdnByteReader.h"
#include "data/ClientDataManagerReader.h"
#include "data/DataManager.h"
#include "data/DataVersionManager.h"
#include "data/InlineBundle.h"
#include "data/Md5.h"

namespace tqv {

DataLoadResult DataInitializer::FromDataVersionReply(
    const std::vector<TableBytes>& bundle, const std::string& version, const std::string& contentBase,
    const std::filesystem::path& persistentFolder, std::shared_ptr<IByteFetcher> fetcher, std::uint8_t key) {
    // Inline tables take precedence: if the reply also names a version, it is ignored and the
    // cache is not touched.
    if (!bundle.empty()) {
        return FromInlineBundle(bundle);
    }
    if (version.empty()) {
        return Fail("the data-version reply names no tables and no data version");
    }
    return FromVersion(version, contentBase, persistentFolder, std::move(fetcher), key);
}

DataLoadResult DataInitializer::FromInlineBundle(const std::vector<TableBytes>& bundle) {
    // The JSON text travels in the path argument; ClientDataManagerReader parses it instead of
    // opening a folder.
    const DataLoadResult result =
        DataManager::Initialize(InlineBundle::ToJson(bundle), std::make_shared<ClientDataManagerReader>());
    if (!result.ok) {
        return Fail("the inline tables cannot be loaded: " + result.error);
    }
    return result;
}

DataLoadResult DataInitializer::FromVersion(const std::string& version, const std::string& contentBase,
                                            const std::filesystem::path& persistentFolder,
                                            std::shared_ptr<IByteFetcher> fetcher, std::uint8_t key) {
    // Checked before anything else because the version becomes a segment of the download address,
    // where a slash would change the path.
    if (!IsValidVersion(version)) {
        return Fail("the data version '" + version + "' is not a valid version name");
    }
    const std::filesystem::path cacheFolder = CacheFolder(persistentFolder);
    // Must come before Initialize, which fills this same folder; clearing afterwards would delete
    // the new documents.
    if (std::string failure = ClearStaleCache(cacheFolder, version, key); !failure.empty()) {
        return Fail(failure);
    }
    // The version is never empty here, so the reader downloads each table it loads even if the
    // cache was kept.
    const DataLoadResult result = DataManager::Initialize(
        cacheFolder.string(),
        std::make_shared<ClientCdnByteReader>(version, contentBase, std::move(fetcher), key));
    if (!result.ok) {
        return Fail("the tables of data version " + version + " cannot be loaded: " + result.error);
    }
    return result;
}

// Accepts one plain path segment: "1.2-b_3" passes, while "1/2", ".." and an empty name do not.
bool DataInitializer::IsValidVersion(std::string_view version) {
    if (version.empty() || version == "." || version == "..") {
        return false;
    }
    for (const char c : version) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '_' || c == '-';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

std::filesystem::path DataInitializer::CacheFolder(const std::filesystem::path& persistentFolder) {
    return persistentFolder / Md5::Hex("Data");
}

// A folder of another version goes away as a whole; a symbolic link in its place is removed
// itself, and remove_all does not follow links inside the folder.
std::string DataInitializer::ClearStaleCache(const std::filesystem::path& cacheFolder,
                                             const std::string& version, std::uint8_t key) {
    // This reader only looks at the folder, so the version compared is the one already cached.
    CdnByteReader cacheReader(key);
    if (DataVersionManager(cacheReader, cacheFolder.string()).Version() == version) {
        return {};
    }
    std::error_code error;
    const auto status = std::filesystem::symlink_status(cacheFolder, error);
    // With no folder there is nothing to clear, which counts as success.
    if (error || !std::filesystem::exists(status)) {
        return {};
    }
    if (std::filesystem::is_symlink(status)) {
        std::filesystem::remove(cacheFolder, error);
    } else {
        std::filesystem::remove_all(cacheFolder, error);
    }
    if (error) {
        return "cannot clear the table cache " + cacheFolder.string() + ": " + error.message();
    }
    return {};
}

// FromDataVersionReply returns the inner results unchanged, so a failure passes through here once
// and is not logged twice.
DataLoadResult DataInitializer::Fail(const std::string& reason) {
    base::Log::Error("DATA INITIALIZE FAILED: " + reason);
    return DataLoadResult::Failure(reason);
}

}  // namespace tqv
