#pragma once
// Packets, records and their values as nlohmann JSON trees, by the same rules as the text writer:
// the reference the text writer is checked against, and a tree for tests to compare field by field.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "base/Base64.h"
#include "packets/AllFields.h"
#include "packets/Bytes.h"
#include "packets/DateTime.h"
#include "packets/JsonTraits.h"
#include "packets/PacketClassName.h"
#include "packets/ShortestFloat.h"

namespace tqv::test {

class JsonTreeWriter {
public:
    template <class T>
    static nlohmann::json Write(const T& value) {
        using namespace json_detail;
        if constexpr (std::is_same_v<T, bool> || Integer<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, float>) {
            return WriteFloat(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return Base64::Encode(value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return value.ToIso8601();
        } else if constexpr (IsOptional<T>::value) {
            return value ? Write(*value) : nlohmann::json(nullptr);
        } else if constexpr (IsPair<T>::value) {
            nlohmann::json object = nlohmann::json::object();
            object["Item1"] = Write(value.first);
            object["Item2"] = Write(value.second);
            return object;
        } else if constexpr (IsVector<T>::value) {
            nlohmann::json array = nlohmann::json::array();
            array.get_ref<nlohmann::json::array_t&>().reserve(value.size());
            for (const auto& element : value) {
                array.push_back(Write(element));
            }
            return array;
        } else if constexpr (IsEnumMap<T>::value) {
            nlohmann::json object = nlohmann::json::object();
            for (const auto& [key, element] : value) {
                object[EnumKey(key)] = Write(element);
            }
            return object;
        } else {
            return WriteObject(value);
        }
    }

private:
    template <class T>
    static nlohmann::json WriteObject(const T& value) {
        nlohmann::json object = nlohmann::json::object();
        if constexpr (RequestPacketClass<T>) {
            object["Name"] = PacketClassName<T>();
        }
        auto writeField = [&object](const char* key, const auto& field) { object[key] = Write(field); };
        VisitAllFields<T>(value, writeField);
        return object;
    }

    // A member's name; a number that is no member keeps its decimal text.
    template <class E>
    static std::string EnumKey(E key) {
        const std::string_view name = EnumName(key);
        return name.empty() ? std::to_string(EnumValue(key)) : std::string(name);
    }

    // The shortest decimal text that reads back as the same float ("1.1", not "1.100000023841858").
    static nlohmann::json WriteFloat(float value) {
        if (!std::isfinite(value)) {
            return nullptr;
        }
        return ShortestWidening(value);
    }
};

}  // namespace tqv::test
