#pragma once
// Answered by PlayerAttendancePointRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerAttendancePointReward : RequestPacket {
    // Attendance point table row.
    std::int32_t DataId = 0;

    TQV_FIELDS(DataId)
    bool operator==(const PlayerAttendancePointReward&) const = default;
};

}  // namespace tqv::RequestPackets
