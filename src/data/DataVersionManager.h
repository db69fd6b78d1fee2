#pragma once
#include <string>

#include "data/DataVersion.h"
#include "data/IByteReader.h"
#include "data/TableBytes.h"

namespace tqv {

// The version document of a data set. Unlike the tables, a missing or unreadable document is no
// failure: the version is then empty.
class DataVersionManager {
public:
    static constexpr const char* kFileName = "DataVersion";

    DataVersionManager(IByteReader& reader, const std::string& resourcePath);

    const std::string& Version() const { return version_; }
    TableBytes GetBytes() const { return {kFileName, bytes_}; }

private:
    void Load(IByteReader& reader, const std::string& path);

    std::string bytes_;
    std::string version_;
};

}  // namespace tqv
