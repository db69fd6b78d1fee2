#pragma once
// Reply to EnergyPurchaseByAdvertisement.
#include <cstdint>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct EnergyPurchaseByAdvertisementResult : ReplyPacket {
    // Energy after the refill.
    std::int32_t Energy = 0;
    // Advert refills used today.
    std::int32_t EnergyAdPurchaseCount = 0;
    // The moment from which energy recovery counts.
    DateTime LastEnergyUpdatedAt;

    TQV_FIELDS(Energy, EnergyAdPurchaseCount, LastEnergyUpdatedAt)
    bool operator==(const EnergyPurchaseByAdvertisementResult&) const = default;
};

}  // namespace tqv::ReplyPackets
