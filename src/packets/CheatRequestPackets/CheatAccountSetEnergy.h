/*
 * Sends one energy value; the reply holds an energy value and an update time.
 */
#pragma once
// Developer command; answered by CheatAccountSetEnergyResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatAccountSetEnergy : RequestPacket {
    // Signed, with no range check here.
    std::int32_t Energy = 0;

    TQV_FIELDS(Energy)
    bool operator==(const CheatAccountSetEnergy&) const = default;
};

}  // namespace tqv::CheatRequestPackets
