#pragma once
// The part of the player's profile and counters that every ping refreshes.
#include <cstdint>

#include "packets/DateTime.h"
#include "packets/FieldList.h"

namespace tqv {

struct PingPlayerSpec {
    // Advert energy refills used today.
    std::int32_t EnergyAdPurchaseCount = 0;
    // Diamond energy refills used today.
    std::int32_t EnergyDiaPurchaseCount = 0;
    // The server's time of this ping.
    DateTime LastPingAt;
    // Days logged in.
    std::int32_t LoginDays = 0;

    TQV_FIELDS(EnergyAdPurchaseCount, EnergyDiaPurchaseCount, LastPingAt, LoginDays)
    bool operator==(const PingPlayerSpec&) const = default;
};

}  // namespace tqv
