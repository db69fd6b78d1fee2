#pragma once
// Fills every field of a packet or record with a value different from its default, and from the
// other fields, through the same field list the codec uses, so no test needs code per class.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/EnumInfo.h"
#include "packets/AllFields.h"
#include "packets/Bytes.h"
#include "packets/DateTime.h"
#include "packets/JsonTraits.h"

namespace tqv::test {

class SampleFiller {
public:
    template <class T>
    void Fill(T& value) {
        using namespace json_detail;
        const int n = ++counter_;
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            value = 1000 + n;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // Above 2^53, where a double would lose digits.
            value = (std::int64_t{1} << 53) + 1 + n;
        } else if constexpr (std::is_same_v<T, float>) {
            value = static_cast<float>(n) + 0.1f;
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(n);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = "text " + std::to_string(n) + " \xC3\xBC \"quoted\"";
        } else if constexpr (std::is_same_v<T, Bytes>) {
            value = {static_cast<std::uint8_t>(n), 0, 255, 62, 63};
        } else if constexpr (std::is_same_v<T, DateTime>) {
            // Seven fraction digits, none of them zero at the end.
            value = DateTime::FromTicks(638'500'000'000'000'000 + std::int64_t{n} * 864'000'000'001);
        } else if constexpr (IsOptional<T>::value) {
            Fill(value.emplace());
        } else if constexpr (IsPair<T>::value) {
            Fill(value.first);
            Fill(value.second);
        } else if constexpr (IsVector<T>::value) {
            value.resize(2);
            Fill(value[0]);
            Fill(value[1]);
        } else if constexpr (IsEnumMap<T>::value) {
            using Key = typename T::key_type;
            for (const EnumMember& member : EnumMembers<Key>()) {
                if (member.value != 0) {
                    Fill(value[static_cast<Key>(member.value)]);
                }
            }
        } else {
            auto fillField = [this](const char*, auto& field) { this->Fill(field); };
            VisitAllFields<T>(value, fillField);
        }
    }

private:
    int counter_ = 0;
};

template <class T>
T MakeSample() {
    T value;
    SampleFiller().Fill(value);
    return value;
}

}  // namespace tqv::test
