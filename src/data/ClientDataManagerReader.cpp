/*
 * Serves tables by name from JSON text that is parsed once and kept in memory.
 */
#include "data/ClientDataManagerReader.h"

#include "data/InlineBundle.h"

namespace tqv {

ByteReadResult ClientDataManagerReader::LoadData(const std::string& path, const std::string& fileName) {
    if (!parsed_) {
        // Set before parsing, so text that fails is not parsed again; the stored error answers
        // later calls.
        parsed_ = true;
        if (auto tables = InlineBundle::FromJson(path, parseError_)) {
            tables_ = std::move(*tables);
        }
    }
    if (!parseError_.empty()) {
        return ByteReadResult::Failed(parseError_);
    }
    for (const TableBytes& table : tables_) {
        if (table.name == fileName) {
            return ByteReadResult::Found(table.bytes);
        }
    }
    return ByteReadResult::Failed("the inline bundle holds no " + fileName);
}

}  // namespace tqv
