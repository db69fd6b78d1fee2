#pragma once
// Reply to Token.
#include <string>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct TokenResult : ReplyPacket {
    // Expiry of the new token.
    DateTime ExpireTime;
    // The new bearer token.
    std::string JwtToken;

    TQV_FIELDS(ExpireTime, JwtToken)
    bool operator==(const TokenResult&) const = default;
};

}  // namespace tqv::ReplyPackets
