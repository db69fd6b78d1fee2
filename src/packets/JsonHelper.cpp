#include "packets/JsonHelper.h"

#include "packets/PacketRegistry.h"

namespace tqv {

std::string JsonHelper::ToJson(const RequestPacket& packet) {
    const PacketTypeInfo* info = PacketRegistry::Of(packet);
    return info != nullptr ? info->writeRequest(packet) : JsonTextWriter::Text(packet);
}

std::string JsonHelper::ToJson(const ReplyPacket& packet) {
    const PacketTypeInfo* info = PacketRegistry::Of(packet);
    return info != nullptr ? info->writeReply(packet) : JsonTextWriter::Text(packet);
}

std::optional<nlohmann::json> JsonHelper::GetJObject(std::string_view json) {
    auto result = Parse(json);
    if (!result.Ok()) {
        return std::nullopt;
    }
    return std::move(result.value);
}

// The parser's own message quotes the input it stopped at, which may be part of a bearer token, and
// failures get logged; so only the position is told.
DecodeResult<nlohmann::json> JsonHelper::Parse(std::string_view json) {
    // The parser reports failures by exception; they stop here.
    try {
        return {nlohmann::json::parse(json.begin(), json.end()), {}};
    } catch (const nlohmann::json::parse_error& error) {
        return DecodeResult<nlohmann::json>::Failure("malformed JSON at byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::exception& error) {
        return DecodeResult<nlohmann::json>::Failure("malformed JSON (error " + std::to_string(error.id) +
                                                     ")");
    } catch (const std::bad_alloc&) {
        return DecodeResult<nlohmann::json>::Failure("JSON too large to hold in memory");
    }
}

std::string JsonHelper::Dump(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tqv
