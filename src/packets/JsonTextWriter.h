#pragma once
// Writes packets, records and their values as compact JSON text: every field under its own name,
// null for an empty optional, enumerations as numbers, bytes as base64, dates as ISO 8601 UTC, pairs
// as {"Item1", "Item2"}, enumeration-keyed maps keyed by member name; a request also gets "Name".
// An object's keys come in byte order, the last of equal keys kept, as nlohmann's dump of a tree
// would write them; no tree is built, each class's order is worked out once.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Base64.h"
#include "packets/AllFields.h"
#include "packets/Bytes.h"
#include "packets/DateTime.h"
#include "packets/JsonTraits.h"
#include "packets/PacketClassName.h"

namespace tqv {

class JsonTextWriter {
public:
    template <class T>
    static std::string Text(const T& value) {
        JsonTextWriter writer;
        writer.Write(value);
        return std::move(writer.out_);
    }

private:
    template <class T>
    void Write(const T& value) {
        using namespace json_detail;
        if constexpr (std::is_same_v<T, bool>) {
            out_ += value ? "true" : "false";
        } else if constexpr (Integer<T>) {
            WriteInteger(value);
        } else if constexpr (std::is_enum_v<T>) {
            WriteInteger(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            WriteString(value);
        } else if constexpr (std::is_same_v<T, float>) {
            WriteFloat(value);
        } else if constexpr (std::is_same_v<T, Bytes>) {
            WritePlainString(Base64::Encode(value));
        } else if constexpr (std::is_same_v<T, DateTime>) {
            WriteString(value.ToIso8601());
        } else if constexpr (IsOptional<T>::value) {
            if (value) {
                Write(*value);
            } else {
                out_ += "null";
            }
        } else if constexpr (IsPair<T>::value) {
            out_ += "{\"Item1\":";
            Write(value.first);
            out_ += ",\"Item2\":";
            Write(value.second);
            out_ += '}';
        } else if constexpr (IsVector<T>::value) {
            out_ += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) {
                    out_ += ',';
                }
                first = false;
                Write(element);
            }
            out_ += ']';
        } else if constexpr (IsEnumMap<T>::value) {
            WriteEnumMap(value);
        } else {
            WriteObject(value);
        }
    }

    // One member of an object: its key and how to write its value.
    struct Member {
        std::string_view key;
        void (*write)(JsonTextWriter&, const void*) = nullptr;
        const void* value = nullptr;
    };

    template <class V>
    static void WriteErased(JsonTextWriter& writer, const void* value) {
        writer.Write(*static_cast<const V*>(value));
    }

    // The members to write, as indexes in visiting order, sorted by key; of equal keys only the
    // last visited, which is the one an object assigned twice keeps.
    struct MemberOrder {
        std::size_t count = 0;
        std::vector<std::size_t> written;
    };

    template <class T>
    void WriteObject(const T& value) {
        constexpr std::size_t kOnStack = 32;
        Member onStack[kOnStack];
        std::unique_ptr<Member[]> onHeap;
        static const MemberOrder order = OrderOf(value);
        Member* members = onStack;
        if (order.count > kOnStack) {
            onHeap = std::make_unique<Member[]>(order.count);
            members = onHeap.get();
        }
        std::size_t count = 0;
        if constexpr (RequestPacketClass<T>) {
            members[count++] = {"Name", &WriteErased<std::string_view>, &kRequestName<T>};
        }
        auto collect = [&](const char* key, const auto& field) {
            members[count++] = {key, &WriteErased<std::remove_cvref_t<decltype(field)>>, &field};
        };
        VisitAllFields<T>(value, collect);
        out_ += '{';
        bool first = true;
        for (const std::size_t index : order.written) {
            if (!first) {
                out_ += ',';
            }
            first = false;
            WritePlainString(members[index].key);
            out_ += ':';
            members[index].write(*this, members[index].value);
        }
        out_ += '}';
    }

    template <class T>
    static MemberOrder OrderOf(const T& value) {
        std::vector<std::string_view> keys;
        if constexpr (RequestPacketClass<T>) {
            keys.push_back("Name");
        }
        auto collect = [&](const char* key, const auto&) { keys.push_back(key); };
        VisitAllFields<T>(value, collect);
        return SortedOrder(keys);
    }

    static MemberOrder SortedOrder(const std::vector<std::string_view>& keys);

    template <class T>
    static constexpr std::string_view kRequestName = PacketClassName<T>();

    template <class Map>
    void WriteEnumMap(const Map& value) {
        std::vector<std::pair<std::string, const typename Map::mapped_type*>> members;
        members.reserve(value.size());
        for (const auto& [key, element] : value) {
            const std::string_view name = EnumName(key);
            members.emplace_back(name.empty() ? std::to_string(EnumValue(key)) : std::string(name), &element);
        }
        std::sort(members.begin(), members.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        out_ += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) {
                out_ += ',';
            }
            WriteString(members[i].first);
            out_ += ':';
            Write(*members[i].second);
        }
        out_ += '}';
    }

    template <class I>
    void WriteInteger(I value) {
        char text[24];
        const auto written = std::to_chars(text, text + sizeof(text), value);
        out_.append(text, written.ptr);
    }

    // The shortest decimal text that reads back as the same float; null when it is not finite.
    void WriteFloat(float value);
    // Quoted and escaped as the tree's dump does it, invalid UTF-8 replaced.
    void WriteString(std::string_view text);
    // Quoted as it is: for text known to need no escape (keys, base64).
    void WritePlainString(std::string_view text);

    std::string out_;
};

}  // namespace tqv
