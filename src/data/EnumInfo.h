#pragma once
// One declaration per enumeration lists its members once; names, values and parsing come from it.
//
//   #define TQV_FRUIT_MEMBERS(X) X(None, 0) X(Apple, 1)
//   TQV_DECLARE_ENUM(Fruit, TQV_FRUIT_MEMBERS)
//
// declares `enum class Fruit : std::int32_t` and the member list found by EnumMembers<Fruit>().
#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "base/AsciiCase.h"

namespace tqv {

struct EnumMember {
    std::int32_t value;
    std::string_view name;
};

#define TQV_ENUM_VALUE(member, number) member = number,
#define TQV_ENUM_ENTRY(member, number) ::tqv::EnumMember{number, #member},

// Declares the enumeration and its member table; the table is found by argument-dependent lookup.
#define TQV_DECLARE_ENUM(Name, MEMBERS)                                                 \
    enum class Name : std::int32_t { MEMBERS(TQV_ENUM_VALUE) };                         \
    inline constexpr ::tqv::EnumMember Name##MemberTable[] = {MEMBERS(TQV_ENUM_ENTRY)}; \
    constexpr std::span<const ::tqv::EnumMember> EnumMemberTable(Name) {                \
        return Name##MemberTable;                                                       \
    }                                                                                   \
    constexpr std::string_view EnumTypeNameOf(Name) {                                   \
        return #Name;                                                                   \
    }

template <typename E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E e) {
    { EnumMemberTable(e) } -> std::same_as<std::span<const EnumMember>>;
};

// Members in declaration order, which is ascending value order.
template <DeclaredEnum E>
constexpr std::span<const EnumMember> EnumMembers() {
    return EnumMemberTable(E{});
}

template <DeclaredEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTypeNameOf(E{});
}

template <DeclaredEnum E>
constexpr std::int32_t EnumValue(E value) {
    return static_cast<std::int32_t>(value);
}

template <DeclaredEnum E>
constexpr bool IsEnumMember(E value) {
    const auto members = EnumMembers<E>();
    return std::any_of(members.begin(), members.end(),
                       [&](const EnumMember& m) { return m.value == EnumValue(value); });
}

// The member's name; empty for a value that is no member.
template <DeclaredEnum E>
constexpr std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == EnumValue(value)) {
            return member.name;
        }
    }
    return {};
}

// The member with exactly this name (letter case counts), as table documents name them.
template <DeclaredEnum E>
constexpr std::optional<E> FindEnumByName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) {
            return static_cast<E>(member.value);
        }
    }
    return std::nullopt;
}

// The member with this value; none for a number that is no member.
template <DeclaredEnum E>
constexpr std::optional<E> EnumFromValue(std::int32_t value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == value) {
            return static_cast<E>(member.value);
        }
    }
    return std::nullopt;
}

namespace enum_detail {

inline std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return number;
}

constexpr std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace enum_detail

// A member name in any letter case, or the decimal value of a member; none for anything else
// (a number that is no member included).
template <DeclaredEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    text = enum_detail::TrimSpaces(text);
    if (text.empty()) {
        return std::nullopt;
    }
    if (const auto number = enum_detail::ParseDecimal(text)) {
        return EnumFromValue<E>(*number);
    }
    for (const EnumMember& member : EnumMembers<E>()) {
        if (base::EqualsIgnoringCase(member.name, text)) {
            return static_cast<E>(member.value);
        }
    }
    return std::nullopt;
}

}  // namespace tqv
