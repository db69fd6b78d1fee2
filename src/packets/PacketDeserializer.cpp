/*
 * Turns received bytes into packet objects in a chain of steps: split the frame, look its name up
 * in the registry, check the direction, parse the body as JSON and let the class's reader fill a
 * new packet. Both directions run one template and differ in the base type and the flag they pass;
 * reply text goes through base64 first. The first step that fails ends the chain with its own
 * message, and no state is kept between calls.
 */
#include "packets/PacketDeserializer.h"

#include <algorithm>

#include "base/Base64.h"
#include "packets/JsonHelper.h"
#include "packets/PacketFrame.h"
#include "packets/PacketRegistry.h"

namespace tqv {
namespace {

// An empty name counts as blank too, because all_of holds on an empty range. A frame with name
// length 0 is therefore reported as blank, not as an unknown class.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// The name as it may appear in a message: printable ASCII, anything else as '?'.
std::string Printable(std::string_view name) {
    std::string text(name);
    // Where char is signed, bytes from 0x80 up are negative and the first test catches them; where
    // it is unsigned, the second does.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c < 0x20 || c >= 0x7F; }, '?');
    return text;
}

// Steps shared by both directions: frame, name, class, JSON, fields.
template <class Base>
DecodeResult<std::unique_ptr<Base>> Deserialize(std::span<const std::uint8_t> bytes, bool wantRequest) {
    using Result = DecodeResult<std::unique_ptr<Base>>;
    const auto frame = PacketFrame::Read(bytes);
    if (!frame.Ok()) {
        return Result::Failure(frame.error);
    }
    const std::string_view typeName = frame.value.typeName;
    if (IsBlank(typeName)) {
        return Result::Failure("type name is blank");
    }
    const PacketTypeInfo* info = PacketRegistry::FindByFullName(typeName);
    if (info == nullptr) {
        return Result::Failure("no packet class named \"" + Printable(typeName) + "\"");
    }
    // This must come before the reader is called: an entry has only its own direction's functions
    // set, the others are null. A reply frame that names RequestPackets.Ping stops here.
    if (info->IsRequest() != wantRequest) {
        return Result::Failure("\"" + info->fullName + "\" is " +
                               (info->IsRequest() ? "a request" : "a reply") + " class, not " +
                               (wantRequest ? "a request" : "a reply"));
    }
    // The body is still a view into the caller's bytes, which must stay alive until this function
    // returns.
    const auto& body = frame.value.body;
    const JsonDocument json(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    if (!json.Ok()) {
        return Result::Failure(std::string(info->name) + " body: " + json.Error());
    }
    if (json.Root().GetKind() != JsonView::Kind::Object) {
        return Result::Failure(std::string(info->name) + " body is " + json.Root().TypeName() +
                               ", not an object");
    }
    JsonReader reader;
    std::unique_ptr<Base> packet;
    // Chosen at compile time because the two readers return different pointer types, and the
    // branch for the other base would not compile.
    if constexpr (std::is_same_v<Base, RequestPacket>) {
        packet = info->readRequest(json.Root(), reader);
    } else {
        packet = info->readReply(json.Root(), reader);
    }
    if (packet == nullptr) {
        return Result::Failure(std::string(info->name) + " body: " + reader.Error());
    }
    return {std::move(packet), {}};
}

}  // namespace

DecodeResult<std::unique_ptr<ReplyPacket>> PacketDeserializer::DeserializeReply(
    std::span<const std::uint8_t> frame) {
    return Deserialize<ReplyPacket>(frame, false);
}

DecodeResult<std::unique_ptr<ReplyPacket>> PacketDeserializer::DeserializeReplyText(std::string_view text) {
    using Result = DecodeResult<std::unique_ptr<ReplyPacket>>;
    // The limit is 134,217,728 characters. Base64 makes 4 characters of 3 bytes, so a body of 64
    // MiB takes about 89.5 million and the rest is left for the name and line breaks.
    if (text.size() > MaxReplyTextBytes) {
        return Result::Failure("reply text of " + std::to_string(text.size()) +
                               " bytes exceeds the limit of " + std::to_string(MaxReplyTextBytes) + " bytes");
    }
    const auto frame = Base64::Decode(text);
    if (!frame) {
        return Result::Failure("reply text is not valid base64");
    }
    return DeserializeReply(*frame);
}

DecodeResult<std::unique_ptr<RequestPacket>> PacketDeserializer::DeserializeRequest(
    std::span<const std::uint8_t> frame) {
    return Deserialize<RequestPacket>(frame, true);
}

std::string PacketDeserializer::ByteToString(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace tqv
