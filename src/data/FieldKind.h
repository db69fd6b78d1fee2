#pragma once
// How each kind of field value is read from its element and written back: scalars as element
// text, enumerations by member name, arrays as one child element per item named after the item
// type (int, long, float, string). Read takes the element's depth for the nesting bound of what
// it skips, reads the text in place and throws TableFormatError with the reason.
#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/EnumInfo.h"
#include "data/NestingBound.h"
#include "data/TableFormatError.h"
#include "data/ValueText.h"

namespace tqv {

// Documents are parsed with parse_embed_pcdata: a run of text that comes first in an element is
// the element's value rather than a child node.
class XmlText {
public:
    // The element's text: its embedded value, then every text and CDATA child, joined; child
    // elements are held to the nesting bound at depth.
    static std::string Of(const pugi::xml_node& element, int depth);
    // The same, NUL-terminated, without a copy when the element holds a single run of text; joined
    // is the storage used otherwise.
    static const char* Text(const pugi::xml_node& element, int depth, std::string& joined) {
        const pugi::xml_node first = element.first_child();
        return first ? TextWithChildren(element, first, depth, joined) : element.value();
    }
    // Compares an element's name without measuring it first.
    static bool NameIs(const char* text, std::string_view name) {
        for (const char c : name) {
            if (*text++ != c) {
                return false;
            }
        }
        return *text == '\0';
    }
    // Escapes &, < and > and keeps CR as a character reference, so text reads back unchanged.
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    static const char* TextWithChildren(const pugi::xml_node& element, const pugi::xml_node& first, int depth,
                                        std::string& joined);
};

template <typename T>
struct FieldKind;

[[noreturn]] void ThrowBadValue(const char* text, std::string_view kindName);

template <typename T, auto Parse>
struct ScalarFieldKind {
    static void Read(const pugi::xml_node& element, int depth, T& value, std::string_view kindName) {
        std::string joined;
        const char* text = XmlText::Text(element, depth, joined);
        if (!Parse(text, value)) {
            ThrowBadValue(text, kindName);
        }
    }
};

template <>
struct FieldKind<std::int32_t> {
    static constexpr std::string_view kItemName = "int";
    static void Read(const pugi::xml_node& element, int depth, std::int32_t& value) {
        ScalarFieldKind<std::int32_t, &ValueText::ParseInt>::Read(element, depth, value, kItemName);
    }
    static void Write(std::string& out, std::int32_t value) { out += ValueText::Format(value); }
};

template <>
struct FieldKind<std::int64_t> {
    static constexpr std::string_view kItemName = "long";
    static void Read(const pugi::xml_node& element, int depth, std::int64_t& value) {
        ScalarFieldKind<std::int64_t, &ValueText::ParseLong>::Read(element, depth, value, kItemName);
    }
    static void Write(std::string& out, std::int64_t value) { out += ValueText::Format(value); }
};

template <>
struct FieldKind<float> {
    static constexpr std::string_view kItemName = "float";
    static void Read(const pugi::xml_node& element, int depth, float& value) {
        ScalarFieldKind<float, &ValueText::ParseFloat>::Read(element, depth, value, kItemName);
    }
    static void Write(std::string& out, float value) { out += ValueText::Format(value); }
};

template <>
struct FieldKind<bool> {
    static void Read(const pugi::xml_node& element, int depth, bool& value) {
        ScalarFieldKind<bool, &ValueText::ParseBool>::Read(element, depth, value, "boolean");
    }
    static void Write(std::string& out, bool value) { out += ValueText::Format(value); }
};

template <>
struct FieldKind<std::string> {
    static constexpr std::string_view kItemName = "string";
    static void Read(const pugi::xml_node& element, int depth, std::string& value) {
        std::string joined;
        const char* text = XmlText::Text(element, depth, joined);
        if (text == joined.c_str()) {
            value = std::move(joined);
        } else {
            value.assign(text);
        }
    }
    static void Write(std::string& out, const std::string& value) { XmlText::AppendEscaped(out, value); }
};

template <DeclaredEnum E>
struct FieldKind<E> {
    // Member names are matched letter for letter, as the serializer wrote them.
    static void Read(const pugi::xml_node& element, int depth, E& value) {
        std::string joined;
        const std::string_view text = XmlText::Text(element, depth, joined);
        const auto member = FindEnumByName<E>(text);
        if (!member) {
            throw TableFormatError("'" + std::string(text) + "' is no member of " +
                                   std::string(EnumTypeName<E>()));
        }
        value = *member;
    }
    static void Write(std::string& out, E value) {
        const std::string_view name = EnumName(value);
        out += name.empty() ? ValueText::Format(EnumValue(value)) : std::string(name);
    }
};

template <typename T>
inline constexpr bool kIsArrayField = false;
template <typename Item>
inline constexpr bool kIsArrayField<std::vector<Item>> = true;

template <typename Item>
struct FieldKind<std::vector<Item>> {
    static constexpr std::string_view kItemName = FieldKind<Item>::kItemName;

    // Children named otherwise are ignored, as unknown elements are.
    static void Read(const pugi::xml_node& element, int depth, std::vector<Item>& items) {
        items.clear();
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element && XmlText::NameIs(child.name(), kItemName)) {
                FieldKind<Item>::Read(child, depth + 1, items.emplace_back());
            } else {
                NestingBound::Check(child, depth + 1);
            }
        }
    }
};

}  // namespace tqv
