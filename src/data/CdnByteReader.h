#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/IByteReader.h"
#include "data/TableScrambler.h"

namespace tqv {

// Reads scrambled documents from a folder where they are named by the MD5 digest of the record
// class name (the cache folder, or a content tree). Never downloads.
class CdnByteReader : public IByteReader {
public:
    explicit CdnByteReader(std::uint8_t key = TableScrambler::kDefaultKey) : key_(key) {}

    ByteReadResult LoadData(const std::string& path, const std::string& fileName) override;
    // Unscrambles in place.
    void Read(std::string& output) const { TableScrambler::Apply(output, key_); }

    static std::string GetMd5Hash(std::string_view str);
    static std::string StringToByte(std::string_view str) { return std::string(str); }

private:
    std::uint8_t key_;
};

}  // namespace tqv
