/*
 * Requests energy in return for an advertisement, sending no details of the advertisement or the
 * amount.
 */
#pragma once
// Answered by EnergyPurchaseByAdvertisementResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct EnergyPurchaseByAdvertisement : RequestPacket {
    TQV_FIELDS()
    bool operator==(const EnergyPurchaseByAdvertisement&) const = default;
};

}  // namespace tqv::RequestPackets
