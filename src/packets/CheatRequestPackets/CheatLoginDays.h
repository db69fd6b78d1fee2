#pragma once
// Developer command; answered by CheatLoginDaysResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatLoginDays : RequestPacket {
    std::int32_t LoginDays = 0;

    TQV_FIELDS(LoginDays)
    bool operator==(const CheatLoginDays&) const = default;
};

}  // namespace tqv::CheatRequestPackets
