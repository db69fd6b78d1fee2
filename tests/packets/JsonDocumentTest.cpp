// Reading JSON text through the document parser: which member a field takes, text only the tree
// parser takes, and failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "packets/FieldList.h"
#include "packets/JsonDocument.h"
#include "packets/JsonHelper.h"

namespace tqv {
namespace {

// One field for each kind of rule: a plain integer with a default, an optional 64-bit integer and
// a list.
struct Probe {
    std::int32_t Level = 0;
    std::optional<std::int64_t> Big;
    std::vector<std::int32_t> List;
    TQV_FIELDS(Level, Big, List)
};

// A null error marks a text that must decode, and only then is the level compared.
struct ReadCase {
    const char* name;
    std::string text;
    std::int32_t level;  // when it reads
    const char* error;   // the start of the error when it does not
};

// Builds well-formed JSON, so that only its depth can be at fault: Nested(2) gives
// {"Deep":[[]],"Level":1}.
std::string Nested(int depth) {
    std::string text = "{\"Deep\":";
    text.append(static_cast<std::size_t>(depth), '[').append(static_cast<std::size_t>(depth), ']');
    text += ",\"Level\":1}";
    return text;
}

// An exact key wins over one in another letter case wherever it stands, and the last of several
// equal keys counts. If only inexact keys exist, the first in byte order is taken: "LEVEL" sorts
// before "level", so 5 is read and not 6. A 30-digit number is skipped under an unknown key but
// refused in a field. 18446744073709551615 is 2^64 - 1, which fits 64 unsigned bits but not the
// signed field.
TEST(JsonDocumentTest, ReadsFieldsAsTheKeyRulesSay) {
    const std::vector<ReadCase> cases = {
        {"exact", R"({"Level":1})", 1, nullptr},
        {"last of equal keys", R"({"Level":1,"Level":2})", 2, nullptr},
        {"any letter case", R"({"level":3})", 3, nullptr},
        {"exact before any case", R"({"level":3,"Level":4})", 4, nullptr},
        {"exact after any case", R"({"Level":4,"level":3})", 4, nullptr},
        {"first key in byte order", R"({"level":6,"LEVEL":5})", 5, nullptr},
        {"byte order mark", "\xEF\xBB\xBF{\"Level\":7}", 7, nullptr},
        {"huge number in an unknown key", R"({"Other":123456789012345678901234567890,"Level":8})", 8,
         nullptr},
        {"null leaves the default", R"({"Level":null})", 0, nullptr},
        {"huge number", R"({"Big":123456789012345678901234567890})", 0,
         "Big: expected an integer, got number"},
        {"above 64 signed bits", R"({"Big":18446744073709551615})", 0,
         "Big: expected an integer within 64 bits"},
        {"element of the wrong kind", R"({"List":[1,"2"]})", 0, "List[1]: expected an integer, got string"},
        {"not JSON", R"({"Level":})", 0, "malformed JSON at byte"},
        {"trailing text", R"({"Level":1} x)", 0, "malformed JSON at byte"},
        {"invalid UTF-8", "{\"Other\":\"\xC3(\"}", 0, "malformed JSON at byte"},
        {"empty", "", 0, "malformed JSON at byte"},
        {"nested deeper than the parser goes", Nested(2000), 0, "malformed JSON: "},
    };
    // The trace adds the case's name to a failure, since all cases share the same assertions.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodeResult<Probe> read = JsonHelper::Decode<Probe>(c.text);
        if (c.error == nullptr) {
            ASSERT_TRUE(read.Ok()) << read.error;
            EXPECT_EQ(read.value.Level, c.level);
        } else {
            ASSERT_FALSE(read.Ok());
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The byte position that follows "at byte" stays unchecked.
            EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
        }
    }
}

// Documents hold their own values even when several are alive on one thread or an earlier one has
// been destroyed.
TEST(JsonDocumentTest, DocumentsAliveAtOnceKeepTheirOwnValues) {
    // The padding makes the text over 100,000 bytes long while it still holds a single value,
    // placed at its far end.
    std::string large = "[";
    large.append(100000, ' ').append("\"far\"]");
    {
        const JsonDocument first(large);
        ASSERT_TRUE(first.Ok());
        EXPECT_EQ(first.Root().Elements().at(0).String(), "far");
    }
    // The thread's parser again, let go of the large text's buffers; then one of its own.
    const JsonDocument second(R"([1])");
    // Built while the second document is alive. Both are read only afterwards, so a buffer shared
    // between them would show up as a wrong value in the second.
    const JsonDocument third(R"(["after"])");
    ASSERT_TRUE(second.Ok());
    ASSERT_TRUE(third.Ok());
    EXPECT_EQ(second.Root().Elements().at(0).Signed(), 1);
    EXPECT_EQ(third.Root().Elements().at(0).String(), "after");
}

}  // namespace
}  // namespace tqv
