/*
 * Reads a table stored as plain XML, returning the bytes without any unscrambling.
 */
#include "data/ClientDataByteReader.h"

#include <filesystem>

#include "data/TableFiles.h"

namespace tqv {

ByteReadResult ClientDataByteReader::LoadData(const std::string& path, const std::string& fileName) {
    return TableFiles::ReadWhole(std::filesystem::path(path) / (fileName + ".xml"));
}

}  // namespace tqv
