#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "data/IByteFetcher.h"
#include "data/IByteReader.h"
#include "data/TableDocument.h"
#include "data/TableScrambler.h"

namespace tqv {

// The cache folder of the content server's documents. A document is downloaded from
// <contentBase>Data/<dataVersion>/<md5 of the record class name> when it is not cached or when a
// data version is set (so every start with a version refreshes the cache), stored still
// scrambled, then read back and unscrambled. A refused download leaves the cache as it was; an
// entry of the wrong kind where a document belongs (a folder, a link) is replaced.
class ClientCdnByteReader : public IByteReader {
public:
    static constexpr double kDownloadTimeoutSeconds = 30;
    static constexpr std::size_t kMaxDownloadBytes = TableDocument::kMaxBytes;

    ClientCdnByteReader(std::string dataVersion, std::string contentBase,
                        std::shared_ptr<IByteFetcher> fetcher, std::uint8_t key,
                        double timeoutSeconds = kDownloadTimeoutSeconds);

    ByteReadResult LoadData(const std::string& path, const std::string& fileName) override;
    void Read(std::string& output) const { TableScrambler::Apply(output, key_); }

    // The address of a document on the content server.
    std::string DocumentUrl(const std::string& md5Name) const;

private:
    std::string Download(const std::string& url, const std::filesystem::path& target) const;

    std::string dataVersion_;
    std::string contentBase_;
    std::shared_ptr<IByteFetcher> fetcher_;
    std::uint8_t key_;
    double timeoutSeconds_;
};

}  // namespace tqv
