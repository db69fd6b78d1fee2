#pragma once
// Reply to AgreeTerms.
#include <string>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct AgreeTermsResult : ReplyPacket {
    // Expiry of the new token.
    DateTime ExpireTime;
    // The new bearer token.
    std::string JwtToken;

    TQV_FIELDS(ExpireTime, JwtToken)
    bool operator==(const AgreeTermsResult&) const = default;
};

}  // namespace tqv::ReplyPackets
