#pragma once
// Answered by PlayerTutorialResult.
#include "data/TutorialType.h"
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerTutorial : RequestPacket {
    // The tutorial finished.
    tqv::TutorialType TutorialType = tqv::TutorialType::None;

    TQV_FIELDS(TutorialType)
    bool operator==(const PlayerTutorial&) const = default;
};

}  // namespace tqv::RequestPackets
