#pragma once
// Frames to packet objects. The class comes from the closed catalogue by the full name the frame
// carries; a reply frame must name a reply class and a request frame a request class. Every
// failure (blank or unknown name, bad lengths, a cut frame, bad base64, malformed JSON, a body
// that does not fit the class) comes back as the result's error, never as an exception.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "packets/DecodeResult.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"

namespace tqv {

class PacketDeserializer {
public:
    // Reply text longer than this is refused before decoding: room for the largest frame in base64
    // with line breaks.
    static constexpr std::size_t MaxReplyTextBytes = 2 * 64 * 1024 * 1024;

    static DecodeResult<std::unique_ptr<ReplyPacket>> DeserializeReply(std::span<const std::uint8_t> frame);
    // The HTTP response body: base64 text of a reply frame.
    static DecodeResult<std::unique_ptr<ReplyPacket>> DeserializeReplyText(std::string_view text);
    static DecodeResult<std::unique_ptr<RequestPacket>> DeserializeRequest(
        std::span<const std::uint8_t> frame);

    static std::string ByteToString(std::span<const std::uint8_t> bytes);
};

}  // namespace tqv
