#pragma once
// Reads JSON into packets, records and their values. Keys match without regard to letter case (an
// exact match first), keys that match no field are skipped, and absent keys and nulls leave the
// default. Integers are taken as the parser's integers, never through a double, and must fit their
// field. The first mismatch stops the read and is kept as Error(), with its place.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Base64.h"
#include "packets/AllFields.h"
#include "packets/Bytes.h"
#include "packets/DateTime.h"
#include "packets/JsonDocument.h"
#include "packets/JsonTraits.h"

namespace tqv {

class JsonReader {
public:
    template <class T>
    bool Read(const JsonView& json, T& value) {
        using namespace json_detail;
        if constexpr (IsOptional<T>::value) {
            if (json.IsNull()) {
                value.reset();
                return true;
            }
            return Read(json, value.emplace());
        } else {
            if (json.IsNull()) {
                value = T{};
                return true;
            }
            return ReadValue(json, value);
        }
    }

    // Why the last read failed and where ("PlayerGearDataRecords[3].Level: expected an integer, got
    // string"); empty after a successful read.
    const std::string& Error() const { return error_; }

private:
    struct PathStep {
        const char* key = nullptr;  // null for an array index
        std::size_t index = 0;
    };

    template <class T>
    bool ReadValue(const JsonView& json, T& value) {
        using namespace json_detail;
        if constexpr (std::is_same_v<T, bool>) {
            if (json.GetKind() != JsonView::Kind::Boolean) {
                return Fail(json, "true or false");
            }
            value = json.Boolean();
            return true;
        } else if constexpr (Integer<T>) {
            return ReadInteger(json, value);
        } else if constexpr (std::is_same_v<T, float>) {
            return ReadFloat(json, value);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number = 0;
            if (!ReadInteger(json, number)) {
                return false;
            }
            value = static_cast<T>(number);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.GetKind() != JsonView::Kind::String) {
                return Fail(json, "a string");
            }
            value = json.String();
            return true;
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return ReadBytes(json, value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return ReadDateTime(json, value);
        } else if constexpr (IsPair<T>::value) {
            if (json.GetKind() != JsonView::Kind::Object) {
                return Fail(json, "an object with Item1 and Item2");
            }
            return ReadField(json, "Item1", value.first) && ReadField(json, "Item2", value.second);
        } else if constexpr (IsVector<T>::value) {
            return ReadArray(json, value);
        } else if constexpr (IsEnumMap<T>::value) {
            return ReadEnumMap(json, value);
        } else {
            return ReadObject(json, value);
        }
    }

    template <class T>
    bool ReadObject(const JsonView& json, T& value) {
        if (json.GetKind() != JsonView::Kind::Object) {
            return Fail(json, "an object");
        }
        bool ok = true;
        auto readField = [&](const char* key, auto& field) { ok = ok && ReadField(json, key, field); };
        VisitAllFields<T>(value, readField);
        return ok;
    }

    template <class T>
    bool ReadField(const JsonView& object, const char* key, T& field) {
        const std::optional<JsonView> member = object.Find(key);
        if (!member) {
            return true;
        }
        path_.push_back({key});
        const bool ok = Read(*member, field);
        path_.pop_back();
        return ok;
    }

    template <class T>
    bool ReadArray(const JsonView& json, std::vector<T>& value) {
        if (json.GetKind() != JsonView::Kind::Array) {
            return Fail(json, "an array");
        }
        const std::vector<JsonView> array = json.Elements();
        value.clear();
        value.resize(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            path_.push_back({nullptr, i});
            const bool ok = Read(array[i], value[i]);
            path_.pop_back();
            if (!ok) {
                return false;
            }
        }
        return true;
    }

    template <class Map>
    bool ReadEnumMap(const JsonView& json, Map& value) {
        using Key = typename Map::key_type;
        if (json.GetKind() != JsonView::Kind::Object) {
            return Fail(json, "an object");
        }
        value.clear();
        for (const auto& [name, element] : json.SortedMembers()) {
            const auto key = ParseEnum<Key>(name);
            if (!key) {
                std::string message = "\"";
                message.append(name).append("\" is not a ").append(EnumTypeName<Key>()).append(" member");
                return FailText(message);
            }
            path_.push_back({EnumName(*key).data()});
            const bool ok = Read(element, value[*key]);
            path_.pop_back();
            if (!ok) {
                return false;
            }
        }
        return true;
    }

    template <class I>
    bool ReadInteger(const JsonView& json, I& value) {
        if (json.GetKind() == JsonView::Kind::Unsigned) {
            const std::uint64_t number = json.Unsigned();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                return Fail(json, OutOfRange<I>());
            }
            value = static_cast<I>(number);
            return true;
        }
        if (json.GetKind() == JsonView::Kind::Signed) {
            const std::int64_t number = json.Signed();
            if (number < std::numeric_limits<I>::min() || number > std::numeric_limits<I>::max()) {
                return Fail(json, OutOfRange<I>());
            }
            value = static_cast<I>(number);
            return true;
        }
        return Fail(json, "an integer");
    }

    template <class I>
    static const char* OutOfRange() {
        return sizeof(I) == 8 ? "an integer within 64 bits" : "an integer within 32 bits";
    }

    bool ReadFloat(const JsonView& json, float& value);
    bool ReadBytes(const JsonView& json, Bytes& value);
    bool ReadDateTime(const JsonView& json, DateTime& value);
    // "expected <what>, got <the JSON's kind>" at the current place; always false.
    bool Fail(const JsonView& json, std::string_view what);
    bool FailText(const std::string& message);

    std::vector<PathStep> path_;
    std::string error_;
};

}  // namespace tqv
