#pragma once
// Loads the data set that the data-version reply names: the inline bundle when it holds any
// table, else the tables of the data version from the content server through the cache folder.
// A failure is logged and returned; the previous tables (if any) stay published.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataLoadResult.h"
#include "data/IByteFetcher.h"
#include "data/TableBytes.h"

namespace tqv {

class DataInitializer {
public:
    // The whole decision on a data-version reply. The fetcher downloads from the content server's
    // contentBase; key unscrambles its documents.
    static DataLoadResult FromDataVersionReply(const std::vector<TableBytes>& bundle,
                                               const std::string& version, const std::string& contentBase,
                                               const std::filesystem::path& persistentFolder,
                                               std::shared_ptr<IByteFetcher> fetcher, std::uint8_t key);
    static DataLoadResult FromInlineBundle(const std::vector<TableBytes>& bundle);
    // Keeps the cache folder when it holds this version, else removes it first.
    static DataLoadResult FromVersion(const std::string& version, const std::string& contentBase,
                                      const std::filesystem::path& persistentFolder,
                                      std::shared_ptr<IByteFetcher> fetcher, std::uint8_t key);

    // A version goes into the download address: letters, digits, '.', '_' and '-' only, and not
    // "." or "..".
    static bool IsValidVersion(std::string_view version);
    // The persistent folder joined with the MD5 digest of "Data".
    static std::filesystem::path CacheFolder(const std::filesystem::path& persistentFolder);

private:
    static std::string ClearStaleCache(const std::filesystem::path& cacheFolder, const std::string& version,
                                       std::uint8_t key);
    static DataLoadResult Fail(const std::string& reason);
};

}  // namespace tqv
