#pragma once
// One mail of the mailbox.
#include <cstdint>
#include <optional>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/records/MailContent.h"

namespace tqv {

struct PlayerMailDataRecord {
    // Expiry of the mail.
    DateTime ExpiredAt;
    std::int64_t Id = 0;
    // Rewards claimed.
    bool IsReward = false;
    // Title, text and rewards.
    std::optional<tqv::MailContent> MailContent;
    // Opened.
    bool Read = false;
    // Arrival time.
    DateTime CreateAt;

    TQV_FIELDS(ExpiredAt, Id, IsReward, MailContent, Read, CreateAt)
    bool operator==(const PlayerMailDataRecord&) const = default;
};

}  // namespace tqv
