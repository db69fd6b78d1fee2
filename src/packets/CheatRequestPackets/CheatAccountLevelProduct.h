/*
 * Sends the id of one account level product; the matching reset command takes no id.
 */
#pragma once
// Developer command; answered by CheatAccountLevelProductResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatAccountLevelProduct : RequestPacket {
    // Stays 0 unless the caller sets it.
    std::int32_t AccountLevelProductDataId = 0;

    TQV_FIELDS(AccountLevelProductDataId)
    bool operator==(const CheatAccountLevelProduct&) const = default;
};

}  // namespace tqv::CheatRequestPackets
