#pragma once
// The sender's stamp on every request, copied in and out whole.
#include <optional>
#include <string>

#include "packets/Bytes.h"
#include "packets/FieldList.h"

namespace tqv {

struct PacketSenderToken {
    // The client's build number as decimal text.
    std::string Version;
    // Never set by the client: null on the wire.
    std::optional<std::string> HashId;
    // The device hash the server issued at login; null before the first login of an installation.
    std::optional<Bytes> DeviceBytes;

    TQV_FIELDS(Version, HashId, DeviceBytes)
    bool operator==(const PacketSenderToken&) const = default;
};

}  // namespace tqv
