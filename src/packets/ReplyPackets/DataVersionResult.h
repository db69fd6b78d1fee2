#pragma once
// Reply to DataVersion.
#include <string>
#include <utility>
#include <vector>

#include "packets/Bytes.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct DataVersionResult : ReplyPacket {
    // The inline table bundle: pairs of table name and table document bytes; null or empty when the tables
    // are to be fetched by version.
    std::vector<std::pair<std::string, Bytes>> DataBytes;
    // The data version by which the tables are fetched and cached.
    std::string Version;

    TQV_FIELDS(DataBytes, Version)
    bool operator==(const DataVersionResult&) const = default;
};

}  // namespace tqv::ReplyPackets
