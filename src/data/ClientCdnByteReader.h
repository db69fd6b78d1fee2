#pragma once
#include <cstdint>
#include <string>

#include "data/IByteReader.h"
#include "data/TableScrambler.h"

namespace tqv {

// The cache folder of the content server's documents. A document is downloaded from
// <contentBase>Data/<dataVersion>/<md5 of the record class name> when it is not cached or when a
// data version is set (so every start with a version refreshes the cache), stored still
// scrambled, then read back and unscrambled.
class ClientCdnByteReader : public IByteReader {
public:
    static constexpr double kDownloadTimeoutSeconds = 30;

    ClientCdnByteReader(std::string dataVersion, std::string contentBase,
                        std::uint8_t key = TableScrambler::kDefaultKey,
                        double timeoutSeconds = kDownloadTimeoutSeconds);

    ByteReadResult LoadData(const std::string& path, const std::string& fileName) override;
    void Read(std::string& output) const { TableScrambler::Apply(output, key_); }

    // The address of a document on the content server.
    std::string DocumentUrl(const std::string& md5Name) const;

private:
    std::string Download(const std::string& url, const std::string& target) const;

    std::string dataVersion_;
    std::string contentBase_;
    std::uint8_t key_;
    double timeoutSeconds_;
};

}  // namespace tqv
