/*
 * Turns a lookup in a loaded asset group into a ByteReadResult, failing with a different message
 * for an empty path and for an asset that cannot be read.
 */
#include "startup/ClientByteReader.h"

#include "framework/Utilities.h"

namespace tqv {

ByteReadResult ClientByteReader::LoadData(const std::string& path, const std::string& fileName) {
    if (path.empty()) {
        return ByteReadResult::Failed("no asset group for " + fileName);
    }
    auto bytes = Utilities::LoadData(path, fileName);
    if (!bytes) {
        return ByteReadResult::Failed("no text asset " + fileName + " in the asset group " + path);
    }
    return ByteReadResult::Found(std::move(*bytes));
}

}  // namespace tqv
