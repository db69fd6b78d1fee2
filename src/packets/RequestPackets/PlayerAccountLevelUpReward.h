/*
 * Account level-up reward request with an empty field list: it names neither a level nor a reward
 * row.
 */
#pragma once
// Answered by PlayerAccountLevelUpRewardResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerAccountLevelUpReward : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerAccountLevelUpReward&) const = default;
};

}  // namespace tqv::RequestPackets
