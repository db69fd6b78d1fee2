#pragma once
// Answered by PlayerAttendanceRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerAttendanceReward : RequestPacket {
    // Attendance reward table row.
    std::int32_t DataId = 0;

    TQV_FIELDS(DataId)
    bool operator==(const PlayerAttendanceReward&) const = default;
};

}  // namespace tqv::RequestPackets
