/*
 * Sends the content of a notice mail and a number of days, one nested record and one plain value.
 */
#pragma once
// Developer command; answered by CheatNoticeMailResult.
#include <cstdint>
#include <optional>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"
#include "packets/records/NoticeMailContent.h"

namespace tqv::CheatRequestPackets {

struct CheatNoticeMail : RequestPacket {
    // Empty by default, so the caller has to fill it.
    std::optional<tqv::NoticeMailContent> Content;
    std::int32_t ExpiredDays = 0;

    TQV_FIELDS(Content, ExpiredDays)
    bool operator==(const CheatNoticeMail&) const = default;
};

}  // namespace tqv::CheatRequestPackets
