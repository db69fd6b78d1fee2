#include "data/DataVersionManager.h"

#include <exception>

#include "data/TableLoader.h"

namespace tqv {

DataVersionManager::DataVersionManager(IByteReader& reader, const std::string& resourcePath) {
    Load(reader, resourcePath);
}

void DataVersionManager::Load(IByteReader& reader, const std::string& path) {
    try {
        const auto rows = TableLoader::Load<Scripts::DataVersion>(reader, path, kFileName, bytes_);
        if (!rows.empty()) {
            version_ = rows.front().Version;
        }
    } catch (const std::exception&) {
        version_.clear();
    }
}

}  // namespace tqv
