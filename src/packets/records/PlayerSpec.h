#pragma once
// The signed-in player's profile and counters, with the bearer token and the device hash; sent only at login.
#include <cstdint>
#include <string>

#include "packets/Bytes.h"
#include "packets/DateTime.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerSpec {
    // The terms have been accepted.
    bool AgreedTerms = false;
    // Device hash issued by the server (stored).
    Bytes DeviceBytes;
    // Energy at `LastEnergyUpdatedAt`.
    std::int32_t Energy = 0;
    // Advert energy refills used today.
    std::int32_t EnergyAdPurchaseCount = 0;
    // Diamond energy refills used today.
    std::int32_t EnergyDiaPurchaseCount = 0;
    // Account experience.
    std::int64_t Exp = 0;
    // The bearer token.
    std::string GameApiJwtToken;
    // Expiry of the token.
    DateTime GameApiJwtTokenExpireTime;
    // The moment from which energy recovery counts.
    DateTime LastEnergyUpdatedAt;
    // The server's time at login.
    DateTime LastPingAt;
    // Account level.
    std::int32_t Level = 0;
    // Days logged in.
    std::int32_t LoginDays = 0;
    // Player name.
    std::string Name;
    // Numeric player id shown in the settings popup.
    std::int32_t NumberId = 0;
    // The account id.
    std::int64_t PlayerId = 0;
    // The account's unique id, kept in the stored setting "UserUniqueId".
    std::string UniqueId;

    TQV_FIELDS(AgreedTerms, DeviceBytes, Energy, EnergyAdPurchaseCount, EnergyDiaPurchaseCount, Exp,
               GameApiJwtToken, GameApiJwtTokenExpireTime, LastEnergyUpdatedAt, LastPingAt, Level, LoginDays,
               Name, NumberId, PlayerId, UniqueId)
    bool operator==(const PlayerSpec&) const = default;
};

}  // namespace tqv
