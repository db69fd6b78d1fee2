/*
 * Reads a scrambled table from a folder and unscrambles it in memory, leaving the file as it was.
 */
#include "data/CdnByteReader.h"

#include <filesystem>

#include "data/Md5.h"
#include "data/TableFiles.h"

namespace tqv {

ByteReadResult CdnByteReader::LoadData(const std::string& path, const std::string& fileName) {
    ByteReadResult read = TableFiles::ReadWhole(std::filesystem::path(path) / GetMd5Hash(fileName));
    // A failed read is passed back untouched, with its own error.
    if (read.ok) {
        Read(read.bytes);
    }
    return read;
}

std::string CdnByteReader::GetMd5Hash(std::string_view str) {
    return Md5::Hex(StringToByte(str));
}

}  // namespace tqv
