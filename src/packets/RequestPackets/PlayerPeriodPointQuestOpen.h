#pragma once
// Answered by PlayerPeriodPointQuestOpenResult.
#include "data/PeriodPointQuestType.h"
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerPeriodPointQuestOpen : RequestPacket {
    // The kind of period point quest to open.
    tqv::PeriodPointQuestType Type = tqv::PeriodPointQuestType::None;

    TQV_FIELDS(Type)
    bool operator==(const PlayerPeriodPointQuestOpen&) const = default;
};

}  // namespace tqv::RequestPackets
