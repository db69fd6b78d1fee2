/*
 * Feeds frames to PacketDeserializer and checks either the class and fields that come out or the
 * error text. A table of faulty reply frames covers the name, the length and the body; separate
 * tests cover the base64 text form, its size limit and the split between requests and replies.
 * Most frames are built with PacketFrame::Write, so a frame can pair a name with a body that the
 * serializer would not produce.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Base64.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketFrame.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/RequestPackets/GameStart.h"

namespace tqv {
namespace {

constexpr std::string_view kReplies = "Assets.Sources.Packets.ReplyPackets.";
constexpr std::string_view kRequests = "Assets.Sources.Packets.RequestPackets.";

// Joins a namespace prefix, which already ends in a dot, with a class name.
std::string Named(std::string_view family, std::string_view name) {
    return std::string(family) + std::string(name);
}

// The label becomes part of the test's name, and the error is a piece of the message, not all of
// it.
struct BadReply {
    const char* label;
    Bytes frame;
    const char* error;
};

class ReplyDecodeFailure : public testing::TestWithParam<BadReply> {};

TEST_P(ReplyDecodeFailure, IsAnErrorNamingTheFault) {
    const auto reply = PacketDeserializer::DeserializeReply(GetParam().frame);
    ASSERT_FALSE(reply.Ok());
    // A failed decode must not hand out a half-filled packet next to the error.
    EXPECT_EQ(reply.value, nullptr);
    EXPECT_NE(reply.error.find(GetParam().error), std::string::npos) << reply.error;
}

// Takes the body as raw text, so it may be malformed.
Bytes GameStartReply(std::string_view body) {
    return PacketFrame::Write(Named(kReplies, "GameStartResult"), body);
}

// Decode errors are logged, and a reply body may hold a bearer token.
TEST(ReplyDecodeFailureText, NeverQuotesTheBody) {
    // The body ends inside the string, without its closing quote, so parsing fails right at the
    // token's text.
    const auto reply =
        PacketDeserializer::DeserializeReply(GameStartReply(R"({"GameApiJwtToken":"secret-token)"));
    ASSERT_FALSE(reply.Ok());
    EXPECT_EQ(reply.error.find("secret"), std::string::npos) << reply.error;
}

// In CutName the first byte announces a name of 40 bytes, but only two follow. 4294967296 is 2^32,
// a sound integer that is too big for its 32-bit field. NestedFault has an empty first element,
// which is accepted, so the path must point at index 1. The lambda at the end turns labels into
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReplyDecodeFailure,
    testing::Values(
        BadReply{"EmptyName", PacketFrame::Write("", "{}"), "type name is blank"},
        BadReply{"SpaceName", PacketFrame::Write(" ", "{}"), "type name is blank"},
        BadReply{"UnknownName", PacketFrame::Write(Named(kReplies, "NoSuchResult"), "{}"),
                 "no packet class named \"Assets.Sources.Packets.ReplyPackets.NoSuchResult\""},
        BadReply{"RequestClass", PacketFrame::Write(Named(kRequests, "Ping"), "{}"),
                 "is a request class, not a reply"},
        BadReply{"CutName", Bytes{40, 'A', 's'}, "frame ends inside the type name"},
        BadReply{"CutBody",
                 [] {
                     Bytes frame = GameStartReply(R"({"Energy":5})");
                     // Dropping the last three bytes leaves the name intact and makes the body
                     // shorter than its stated length.
                     frame.resize(frame.size() - 3);
                     return frame;
                 }(),
                 "body truncated"},
        BadReply{"MalformedJson", GameStartReply(R"({"Energy":)"), "GameStartResult body: malformed JSON"},
        BadReply{"InvalidUtf8", GameStartReply("{\"x\":\"\xC3\x28\"}"), "malformed JSON"},
        BadReply{"NullBody", GameStartReply("null"), "GameStartResult body is null, not an object"},
        BadReply{"ArrayBody", GameStartReply("[1]"), "body is array, not an object"},
        BadReply{"WrongKind", GameStartReply(R"({"ReplyCode":"Success"})"),
                 "GameStartResult body: ReplyCode: expected an integer, got string"},
        BadReply{"Int32Overflow", GameStartReply(R"({"Energy":4294967296})"),
                 "Energy: expected an integer within 32 bits"},
        BadReply{"FractionForInteger", GameStartReply(R"({"Energy":1.5})"),
                 "Energy: expected an integer, got number"},
        BadReply{"BadDate", GameStartReply(R"({"LastEnergyUpdatedAt":"yesterday"})"),
                 "LastEnergyUpdatedAt: \"yesterday\" is not an ISO 8601 date"},
        BadReply{
            "NestedFault",
            PacketFrame::Write(Named(kReplies, "PingResult"),
                               R"({"PlayerDailyShopDataRecord":{"DailyShopProducts":[{},{"IsBuy":1}]}})"),
            "PlayerDailyShopDataRecord.DailyShopProducts[1].IsBuy: expected true or false, got number"}),
    [](const testing::TestParamInfo<BadReply>& info) { return std::string(info.param.label); });

TEST(PacketDeserializerTest, ReadsTheReplyClassTheFrameNames) {
    const auto reply = PacketDeserializer::DeserializeReply(
        GameStartReply(R"({"ReplyCode":1,"Energy":25,"LastEnergyUpdatedAt":"2024-05-01T13:05:00Z"})"));

    ASSERT_TRUE(reply.Ok()) << reply.error;
    // The result is held as the reply base; the cast shows that the name in the frame chose the
    // class.
    const auto* start = dynamic_cast<const ReplyPackets::GameStartResult*>(reply.value.get());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(start->Energy, 25);
    EXPECT_EQ(start->ClassName(), "GameStartResult");
}

TEST(PacketDeserializerTest, RefusesBadBase64ReplyText) {
    // The second text has five characters, not a multiple of four, and the third has its padding
    // before the last character.
    for (const char* text : {"not base64!", "QUJD=", "QU=J"}) {
        const auto reply = PacketDeserializer::DeserializeReplyText(text);
        EXPECT_FALSE(reply.Ok()) << text;
        EXPECT_EQ(reply.error, "reply text is not valid base64");
    }
}

TEST(PacketDeserializerTest, ReplyTextMayBeBrokenIntoLines) {
    ReplyPackets::PingResult ping;
    ping.ReplyCode = ReplyCode::Success;
    std::string text = PacketSerializer::SerializeReplyText(ping);
    // Breaks the text after every 76 characters. The step is 78 because each inserted line break
    // adds two: the first goes in at 76, the next at 154. The size is read anew on each pass, as
    // the text grows.
    for (std::size_t at = 76; at < text.size(); at += 78) {
        text.insert(at, "\r\n");
    }

    const auto reply = PacketDeserializer::DeserializeReplyText(text);
    ASSERT_TRUE(reply.Ok()) << reply.error;
    EXPECT_EQ(reply.value->ReplyCode, ReplyCode::Success);
}

TEST(PacketDeserializerTest, RefusesOversizedReplyTextUnread) {
    // Made of valid base64 characters only, and past the limit by one group of four. The error
    // must be about the size, so the length check has to come before decoding.
    const std::string text(PacketDeserializer::MaxReplyTextBytes + 4, 'A');

    const auto reply = PacketDeserializer::DeserializeReplyText(text);
    ASSERT_FALSE(reply.Ok());
    EXPECT_NE(reply.error.find("exceeds the limit"), std::string::npos) << reply.error;
}

// The mirror image of the RequestClass case above: a known class is still refused when it belongs
// to the other direction.
TEST(PacketDeserializerTest, RequestFramesMustNameARequestClass) {
    RequestPackets::GameStart start;
    start.Chapter = 4;
    const auto request = PacketDeserializer::DeserializeRequest(PacketSerializer::Serialize(start));
    ASSERT_TRUE(request.Ok()) << request.error;
    EXPECT_EQ(dynamic_cast<const RequestPackets::GameStart&>(*request.value).Chapter, 4);

    const auto reply = PacketDeserializer::DeserializeRequest(GameStartReply("{}"));
    ASSERT_FALSE(reply.Ok());
    EXPECT_NE(reply.error.find("is a reply class, not a request"), std::string::npos) << reply.error;
}

}  // namespace
}  // namespace tqv
