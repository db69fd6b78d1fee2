#pragma once
// JSON text of packets, records and their values, by the protocol's rules (see JsonTextWriter and
// JsonReader). Nothing here throws.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "packets/DecodeResult.h"
#include "packets/JsonReader.h"
#include "packets/JsonTextWriter.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"

namespace tqv {

class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        return JsonTextWriter::Text(value);
    }
    // The fields of the packet's runtime class, given only its base.
    static std::string ToJson(const RequestPacket& packet);
    static std::string ToJson(const ReplyPacket& packet);

    // None for text that is not JSON or does not fit T; the reason is not kept.
    template <class T>
    static std::optional<T> FromJson(std::string_view json) {
        auto result = Decode<T>(json);
        if (!result.Ok()) {
            return std::nullopt;
        }
        return std::move(result.value);
    }

    // As FromJson, with the reason when it fails.
    template <class T>
    static DecodeResult<T> Decode(std::string_view json) {
        const JsonDocument document(json);
        if (!document.Ok()) {
            return DecodeResult<T>::Failure(document.Error());
        }
        DecodeResult<T> result;
        JsonReader reader;
        if (!reader.Read(document.Root(), result.value)) {
            return DecodeResult<T>::Failure(reader.Error());
        }
        return result;
    }

    // The parsed tree; none on any failure.
    static std::optional<nlohmann::json> GetJObject(std::string_view json);

    // Parses UTF-8 JSON text, with the parser's message when it is not JSON.
    static DecodeResult<nlohmann::json> Parse(std::string_view json);
    // Compact text; text that is not valid UTF-8 is written with replacement characters.
    static std::string Dump(const nlohmann::json& json);
};

}  // namespace tqv
