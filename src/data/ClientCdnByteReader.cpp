/*
 * Serves tables from a local cache filled from the content server. LoadData hashes the record
 * name, downloads the document if needed, then reads it back from the cache file, so fresh and
 * cached tables share one path. The helpers report failure as text, and an empty string means
 * success.
 */
#include "data/ClientCdnByteReader.h"

#include <system_error>

#include "data/CdnByteReader.h"
#include "data/TableFiles.h"

namespace tqv {
namespace {

// Looks at the entry itself, so a link to a plain file does not count as cached. A failed status
// query also gives false, which leads to a download.
bool IsCachedDocument(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error));
}

// Whatever is not a plain file where a document belongs goes away; a folder with its contents, a
// link without following it.
std::string RemoveWrongKind(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    // An entry that is absent, already a plain file or impossible to examine is left for the write
    // that follows.
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) {
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        std::filesystem::remove_all(file, error);
    } else {
        std::filesystem::remove(file, error);
    }
    return error ? "cannot remove " + file.string() + ": " + error.message() : std::string();
}

}  // namespace

ClientCdnByteReader::ClientCdnByteReader(std::string dataVersion, std::string contentBase,
                                         std::shared_ptr<IByteFetcher> fetcher, std::uint8_t key,
                                         double timeoutSeconds)
    : dataVersion_(std::move(dataVersion)),
      contentBase_(std::move(contentBase)),
      fetcher_(std::move(fetcher)),
      key_(key),
      timeoutSeconds_(timeoutSeconds) {
    // The slash lets DocumentUrl join by plain concatenation: base "cdn", version "7" and name
    // "ab" give "cdn/Data/7/ab". An empty base stays empty.
    if (!contentBase_.empty() && contentBase_.back() != '/') {
        contentBase_ += '/';
    }
}

std::string ClientCdnByteReader::DocumentUrl(const std::string& md5Name) const {
    return contentBase_ + "Data/" + dataVersion_ + "/" + md5Name;
}

ByteReadResult ClientCdnByteReader::LoadData(const std::string& path, const std::string& fileName) {
    const std::string name = CdnByteReader::GetMd5Hash(fileName);
    const std::filesystem::path file = std::filesystem::path(path) / name;
    // With a version set, a failed download fails the load even if a cached copy exists; there is
    // no fallback to it.
    if (!dataVersion_.empty() || !IsCachedDocument(file)) {
        if (std::string failure = Download(DocumentUrl(name), file); !failure.empty()) {
            return ByteReadResult::Failed(failure);
        }
    }
    ByteReadResult read = TableFiles::ReadWhole(file);
    if (read.ok) {
        Read(read.bytes);
    }
    return read;
}

std::string ClientCdnByteReader::Download(const std::string& url, const std::filesystem::path& target) const {
    const ByteReadResult fetched = fetcher_->Get(url, timeoutSeconds_, kMaxDownloadBytes);
    const std::string failed = "download of " + url + " failed: ";
    if (!fetched.ok) {
        return failed + (fetched.error.empty() ? "no response" : fetched.error);
    }
    // The fetcher enforces the limit while the bytes arrive; this keeps one that does not from
    // filling the cache.
    if (fetched.bytes.size() > kMaxDownloadBytes) {
        return failed + "the body is over the limit of " + std::to_string(kMaxDownloadBytes) + " bytes";
    }
    // Runs only once the body is accepted, since removing the old entry earlier would lose it on a
    // failed fetch.
    if (std::string failure = RemoveWrongKind(target); !failure.empty()) {
        return failure;
    }
    return TableFiles::WriteReplacing(target, fetched.bytes);
}

}  // namespace tqv
