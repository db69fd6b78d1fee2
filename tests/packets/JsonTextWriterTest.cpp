// The straight text writer gives, byte for byte, the dump of the JSON tree writer's tree: for every
// packet and record class filled in every field, and for the values whose text is tricky.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SampleFiller.h"
#include "data/LanguageCode.h"
#include "packets/JsonHelper.h"
#include "packets/JsonTextWriter.h"
#include "packets/PacketCatalogue.h"
#include "packets/PacketClassName.h"
#include "support/JsonTreeWriter.h"

namespace tqv {
namespace {

// The reference text: the value is first built as a JSON tree and then dumped.
template <class T>
std::string TreeText(const T& value) {
    return JsonHelper::Dump(tqv::test::JsonTreeWriter::Write(value));
}

// The writer sees the sample only through its base class and must find the real class at run time,
// whereas the tree is built from T directly. A packet handled as its base would lose its own
// fields and differ here.
template <class T, class Base>
void ExpectSameTextAsTree() {
    SCOPED_TRACE(std::string(PacketClassName<T>()));
    const T sample = test::MakeSample<T>();
    // Through the packet registry, as frames are written.
    EXPECT_EQ(JsonHelper::ToJson(static_cast<const Base&>(sample)), TreeText(sample));
}

// Walks the type lists of the catalogue, so a packet class added to one of them is covered without
// a change here. Each list is paired with the base class of its packets.
TEST(JsonTextWriterTest, EveryPacketIsWrittenAsTheTreeWouldBe) {
    ForEachType(RequestPacketTypes{}, []<class T>() { ExpectSameTextAsTree<T, RequestPacket>(); });
    ForEachType(CheatRequestPacketTypes{}, []<class T>() { ExpectSameTextAsTree<T, RequestPacket>(); });
    ForEachType(ReplyPacketTypes{}, []<class T>() { ExpectSameTextAsTree<T, ReplyPacket>(); });
    ForEachType(CheatReplyPacketTypes{}, []<class T>() { ExpectSameTextAsTree<T, ReplyPacket>(); });
}

// Records are passed as their own type, with no cast to a base as for packets.
TEST(JsonTextWriterTest, EveryRecordIsWrittenAsTheTreeWouldBe) {
    ForEachType(PacketRecordTypes{}, []<class T>() {
        SCOPED_TRACE(std::string(PacketClassName<T>()));
        const T sample = test::MakeSample<T>();
        EXPECT_EQ(JsonHelper::ToJson(sample), TreeText(sample));
    });
}

TEST(JsonTextWriterTest, TrickyValuesAreWrittenAsTheTreeWouldBe) {
    // Covers escapes, control characters, UTF-8 of two to four bytes and broken sequences, such as
    // a lead byte followed by "(" or a character cut short at the end. When adding a text, do not
    // let a hex digit follow a \x escape directly, since C++ would read it as part of the escape.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "quote \" and \\ backslash",
        "line\nfeed\ttab\r\b\f",
        "\x01\x1F control",
        "\x7F del",
        "\xC3\xBC umlaut",
        "\xE2\x82\xAC euro",
        "\xF0\x9F\x98\x80 emoji",
        "\xC3( broken",
        "\xFF\xFE",
        "cut \xE2\x82",
        "slash / stays",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(JsonTextWriter::Text(text), TreeText(text)) << text;
    }
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no notation for infinities or NaN, so the writer has to treat them exactly as the
    // dump does. 16777217 is 2^24 + 1, which a float rounds to 16777216. The optional element type
    // lets an absent value stand in the same list.
    const std::vector<std::optional<float>> numbers = {
        0.0f,        -0.0f, 1.1f,     -2.5f, 100.0f, 1e20f,
        3.4e38f,     1e-7f, 16777217, inf,   -inf,   std::numeric_limits<float>::quiet_NaN(),
        std::nullopt};
    EXPECT_EQ(JsonTextWriter::Text(numbers), TreeText(numbers));
    // Both ends of the signed range are included, as the smallest value has no positive
    // counterpart to negate.
    const std::vector<std::int64_t> integers = {0, -1, std::numeric_limits<std::int64_t>::min(),
                                                std::numeric_limits<std::int64_t>::max()};
    EXPECT_EQ(JsonTextWriter::Text(integers), TreeText(integers));
    // Keys in text order, not in the enumeration's, and a number that names no member.
    const std::map<LanguageCode, std::string> byLanguage = {{static_cast<LanguageCode>(0), "a"},
                                                            {static_cast<LanguageCode>(1), "b"},
                                                            {static_cast<LanguageCode>(2), "c"},
                                                            {static_cast<LanguageCode>(9999), "unknown"}};
    EXPECT_EQ(JsonTextWriter::Text(byLanguage), TreeText(byLanguage));
    const std::pair<std::int32_t, std::string> pair{7, "seven"};
    EXPECT_EQ(JsonTextWriter::Text(pair), TreeText(pair));
}

}  // namespace
}  // namespace tqv
