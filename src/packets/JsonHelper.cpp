#include "packets/JsonHelper.h"

#include "packets/PacketRegistry.h"

namespace tqv {
namespace {

template <class Input>
DecodeResult<nlohmann::json> ParseInput(const Input& input) {
    // The parser reports failures by exception; they stop here.
    try {
        return {nlohmann::json::parse(input.begin(), input.end()), {}};
    } catch (const nlohmann::json::exception& error) {
        return DecodeResult<nlohmann::json>::Failure(std::string("malformed JSON: ") + error.what());
    } catch (const std::bad_alloc&) {
        return DecodeResult<nlohmann::json>::Failure("JSON too large to hold in memory");
    }
}

}  // namespace

std::string JsonHelper::ToJson(const RequestPacket& packet) {
    const PacketTypeInfo* info = PacketRegistry::Of(packet);
    return info != nullptr ? Dump(info->writeRequest(packet)) : Dump(JsonWriter::Write(packet));
}

std::string JsonHelper::ToJson(const ReplyPacket& packet) {
    const PacketTypeInfo* info = PacketRegistry::Of(packet);
    return info != nullptr ? Dump(info->writeReply(packet)) : Dump(JsonWriter::Write(packet));
}

std::optional<nlohmann::json> JsonHelper::GetJObject(std::string_view json) {
    auto result = Parse(json);
    if (!result.Ok()) {
        return std::nullopt;
    }
    return std::move(result.value);
}

DecodeResult<nlohmann::json> JsonHelper::Parse(std::string_view json) {
    return ParseInput(json);
}

DecodeResult<nlohmann::json> JsonHelper::Parse(std::span<const std::uint8_t> json) {
    return ParseInput(json);
}

std::string JsonHelper::Dump(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tqv
