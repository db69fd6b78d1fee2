#pragma once
// Reply to EnergyPurchaseByDiamond.
#include <cstdint>
#include <optional>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv::ReplyPackets {

struct EnergyPurchaseByDiamondResult : ReplyPacket {
    // Energy after the refill.
    std::int32_t Energy = 0;
    // Diamond refills used today.
    std::int32_t EnergyDiaPurchaseCount = 0;
    // The moment from which energy recovery counts.
    DateTime LastEnergyUpdatedAt;
    // The diamond balance after payment.
    std::optional<tqv::PlayerCurrencyDataRecord> PlayerCurrencyDataRecord;

    TQV_FIELDS(Energy, EnergyDiaPurchaseCount, LastEnergyUpdatedAt, PlayerCurrencyDataRecord)
    bool operator==(const EnergyPurchaseByDiamondResult&) const = default;
};

}  // namespace tqv::ReplyPackets
