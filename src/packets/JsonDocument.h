#pragma once
// Parsed JSON text, read through views of its values. Text the fast parser refuses but the tree
// parser takes (a byte order mark, an integer beyond 64 bits) is read as the tree parser reads it;
// text neither takes fails with the tree parser's message.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tqv {

// One value of a JsonDocument, valid while the document lives.
class JsonView {
public:
    enum class Kind { Null, Boolean, Signed, Unsigned, Float, String, Array, Object };

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const;
    // "null", "boolean", "number", "string", "array" or "object".
    const char* TypeName() const;

    // Each only for a value of its own kind; Unsigned holds the integers above the signed range,
    // Number any number.
    bool Boolean() const;
    std::int64_t Signed() const;
    std::uint64_t Unsigned() const;
    double Number() const;
    std::string_view String() const;
    std::vector<JsonView> Elements() const;

    // The member of an object under the key: the last of that exact key; else, of the keys that
    // differ from it only in letter case, the first in byte order (its last occurrence).
    std::optional<JsonView> Find(std::string_view key) const;
    // An object's members by key in byte order, only the last of equal keys.
    std::vector<std::pair<std::string_view, JsonView>> SortedMembers() const;

private:
    friend struct JsonViewAccess;
    // The parser's own handle of the value.
    alignas(8) unsigned char element_[16] = {};
};

class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    bool Ok() const { return error_.empty(); }
    // Why the text is not JSON ("malformed JSON at byte 12").
    const std::string& Error() const { return error_; }
    JsonView Root() const { return root_; }

private:
    struct Parser;

    void Parse(std::string_view text);

    // The thread's parser when it is free, else one of the document's own.
    Parser* parser_ = nullptr;
    std::unique_ptr<Parser> own_;
    std::size_t size_ = 0;
    JsonView root_;
    std::string error_;
};

}  // namespace tqv
