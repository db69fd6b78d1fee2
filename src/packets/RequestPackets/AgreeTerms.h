#pragma once
// Answered by AgreeTermsResult.
#include <string>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct AgreeTerms : RequestPacket {
    // The user id of the authentication service.
    std::string HashId;

    TQV_FIELDS(HashId)
    bool operator==(const AgreeTerms&) const = default;
};

}  // namespace tqv::RequestPackets
