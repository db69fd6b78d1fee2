/*
 * Sends one chapter number, and the reply can bring back several kinds of record.
 */
#pragma once
// Developer command; answered by CheatChapterClearResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatChapterClear : RequestPacket {
    // Not range-checked in this struct.
    std::int32_t Chapter = 0;

    TQV_FIELDS(Chapter)
    bool operator==(const CheatChapterClear&) const = default;
};

}  // namespace tqv::CheatRequestPackets
