/*
 * Asks for the data version with no fields beyond the inherited SenderToken.
 */
#pragma once
// Answered by DataVersionResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct DataVersion : RequestPacket {
    TQV_FIELDS()
    bool operator==(const DataVersion&) const = default;
};

}  // namespace tqv::RequestPackets
