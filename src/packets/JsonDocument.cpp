#include "packets/JsonDocument.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "base/AsciiCase.h"
#include "packets/JsonHelper.h"
#include "packets/LastOfEqualKeys.h"

namespace tqv {

using Element = simdjson::dom::element;

struct JsonViewAccess {
    static_assert(std::is_trivially_copyable_v<Element>);

    static Element Of(const JsonView& view) {
        static_assert(sizeof(Element) <= sizeof(view.element_));
        Element element;
        std::memcpy(&element, view.element_, sizeof(Element));
        return element;
    }

    static JsonView Wrap(const Element& element) {
        JsonView view;
        std::memcpy(view.element_, &element, sizeof(Element));
        return view;
    }
};

namespace {

Element Of(const JsonView& view) {
    return JsonViewAccess::Of(view);
}

// A parser keeps buffers of about 15 bytes per byte of the largest text it read, and every thread
// keeps one; past this size they are let go after the read.
constexpr std::size_t kKeptCapacity = 16 * 1024;

}  // namespace

JsonView::Kind JsonView::GetKind() const {
    switch (Of(*this).type()) {
        case simdjson::dom::element_type::ARRAY:
            return Kind::Array;
        case simdjson::dom::element_type::OBJECT:
            return Kind::Object;
        case simdjson::dom::element_type::INT64:
            return Kind::Signed;
        case simdjson::dom::element_type::UINT64:
            return Kind::Unsigned;
        case simdjson::dom::element_type::DOUBLE:
            return Kind::Float;
        case simdjson::dom::element_type::STRING:
            return Kind::String;
        case simdjson::dom::element_type::BOOL:
            return Kind::Boolean;
        case simdjson::dom::element_type::NULL_VALUE:
            break;
    }
    return Kind::Null;
}

bool JsonView::IsNumber() const {
    const Kind kind = GetKind();
    return kind == Kind::Signed || kind == Kind::Unsigned || kind == Kind::Float;
}

const char* JsonView::TypeName() const {
    switch (GetKind()) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "boolean";
        case Kind::Signed:
        case Kind::Unsigned:
        case Kind::Float:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
    }
    return "null";
}

bool JsonView::Boolean() const {
    return Of(*this).get_bool().value_unsafe();
}

std::int64_t JsonView::Signed() const {
    return Of(*this).get_int64().value_unsafe();
}

std::uint64_t JsonView::Unsigned() const {
    return Of(*this).get_uint64().value_unsafe();
}

double JsonView::Number() const {
    return Of(*this).get_double().value_unsafe();
}

std::string_view JsonView::String() const {
    return Of(*this).get_string().value_unsafe();
}

std::vector<JsonView> JsonView::Elements() const {
    std::vector<JsonView> elements;
    const simdjson::dom::array array = Of(*this).get_array().value_unsafe();
    elements.reserve(array.size());
    for (const Element element : array) {
        elements.push_back(JsonViewAccess::Wrap(element));
    }
    return elements;
}

std::optional<JsonView> JsonView::Find(std::string_view key) const {
    std::optional<Element> exact;
    std::optional<Element> loose;
    std::string_view looseKey;
    const simdjson::dom::object object = Of(*this).get_object().value_unsafe();
    for (const auto member : object) {
        if (member.key == key) {
            exact = member.value;
        } else if (base::EqualsIgnoringCase(member.key, key) && (!loose || member.key <= looseKey)) {
            loose = member.value;
            looseKey = member.key;
        }
    }
    if (exact) {
        return JsonViewAccess::Wrap(*exact);
    }
    if (loose) {
        return JsonViewAccess::Wrap(*loose);
    }
    return std::nullopt;
}

std::vector<std::pair<std::string_view, JsonView>> JsonView::SortedMembers() const {
    std::vector<std::pair<std::string_view, JsonView>> members;
    const simdjson::dom::object object = Of(*this).get_object().value_unsafe();
    for (const auto member : object) {
        members.emplace_back(member.key, JsonViewAccess::Wrap(member.value));
    }
    return SortedLastOfEqualKeys(std::move(members), [](const auto& member) { return member.first; });
}

struct JsonDocument::Parser {
    simdjson::dom::parser parser;
    bool busy = false;
};

JsonDocument::JsonDocument(std::string_view text) : size_(text.size()) {
    static thread_local Parser shared;
    if (!shared.busy) {
        parser_ = &shared;
        shared.busy = true;
    } else {
        own_ = std::make_unique<Parser>();
        parser_ = own_.get();
    }
    Parse(text);
}

JsonDocument::~JsonDocument() {
    if (own_) {
        return;
    }
    if (size_ > kKeptCapacity) {
        parser_->parser = simdjson::dom::parser();
    }
    parser_->busy = false;
}

void JsonDocument::Parse(std::string_view text) {
    Element root;
    if (parser_->parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS) {
        root_ = JsonViewAccess::Wrap(root);
        return;
    }
    auto tree = JsonHelper::Parse(text);
    if (!tree.Ok()) {
        error_ = std::move(tree.error);
        return;
    }
    // The tree parser's own text of what it read, which the fast parser takes.
    const std::string canonical = JsonHelper::Dump(tree.value);
    size_ = std::max(size_, canonical.size());
    const simdjson::error_code code = parser_->parser.parse(canonical).get(root);
    if (code != simdjson::SUCCESS) {
        error_ = std::string("malformed JSON: ") + simdjson::error_message(code);
        return;
    }
    root_ = JsonViewAccess::Wrap(root);
}

}  // namespace tqv
