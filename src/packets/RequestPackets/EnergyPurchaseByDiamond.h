/*
 * Request to buy energy with diamonds; it carries no fields, so no amount or price is sent.
 */
#pragma once
// Answered by EnergyPurchaseByDiamondResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct EnergyPurchaseByDiamond : RequestPacket {
    TQV_FIELDS()
    bool operator==(const EnergyPurchaseByDiamond&) const = default;
};

}  // namespace tqv::RequestPackets
