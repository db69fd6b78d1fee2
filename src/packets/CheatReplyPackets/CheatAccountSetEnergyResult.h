/*
 * Carries an energy value together with the time of its last update, so a reader gets both from
 * one reply.
 */
#pragma once
// Reply to the developer command CheatAccountSetEnergy.
#include <cstdint>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::CheatReplyPackets {

struct CheatAccountSetEnergyResult : ReplyPacket {
    // Same 32-bit width as the request's Energy.
    std::int32_t Energy = 0;
    DateTime LastEnergyUpdatedAt;

    TQV_FIELDS(Energy, LastEnergyUpdatedAt)
    bool operator==(const CheatAccountSetEnergyResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
