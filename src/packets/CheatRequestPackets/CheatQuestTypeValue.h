/*
 * Sends an amount for one quest type.
 */
#pragma once
// Developer command; answered by CheatQuestTypeValueResult.
#include <cstdint>

#include "data/QuestType.h"
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatQuestTypeValue : RequestPacket {
    std::int64_t Amount = 0;
    // Defaults to None, so set it explicitly; the tqv:: prefix is needed because the member shares
    // the type's name.
    tqv::QuestType QuestType = tqv::QuestType::None;

    TQV_FIELDS(Amount, QuestType)
    bool operator==(const CheatQuestTypeValue&) const = default;
};

}  // namespace tqv::CheatRequestPackets
