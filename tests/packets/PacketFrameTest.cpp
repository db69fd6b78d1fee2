/*
 * Pins the byte layout of a packet frame: a type name behind a variable-length prefix, a four-byte
 * little-endian body length, then the body. Frames from PacketFrame::Write go back through
 * PacketFrame::Read, while hand-made damaged byte strings run through one parameterised test that
 * looks for a piece of the error text. The size limits are tested from both sides, at the limit
 * and one byte over it. The DescribeHead tests fix how much of a frame may appear in a
 * description.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/LogCapture.h"
#include "packets/PacketFrame.h"
#include "packets/PacketSerializer.h"
#include "packets/RequestPackets/Ping.h"

namespace tqv {
namespace {

// Built from iterators, so the zero bytes inside a body length are kept.
std::string AsText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Bytes AsBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(PacketFrameTest, PingRequestMatchesTheFrameLayoutByteForByte) {
    RequestPackets::Ping ping;
    ping.SenderToken.Version = "7";

    // 42-byte name behind a one-byte length; body length 78 = 0x4E, little-endian.
    constexpr char kExpected[] =
        "\x2A"
        "Assets.Sources.Packets.RequestPackets.Ping"
        "\x4E\x00\x00\x00"
        R"({"Name":"Ping","SenderToken":{"DeviceBytes":null,"HashId":null,"Version":"7"}})";
    // The explicit size carries the string past the three zero bytes of the body length, and the
    // minus one drops the literal's own closing zero.
    const std::string expected(kExpected, sizeof(kExpected) - 1);

    // Checks the literal itself first, 125 bytes in all, so a typing slip there is not mistaken
    // for a serializer error.
    ASSERT_EQ(expected.size(), 1u + 42 + 4 + 78);
    EXPECT_EQ(AsText(PacketSerializer::Serialize(ping)), expected);
}

TEST(PacketFrameTest, LongNamesTakeAMultiByteLengthPrefix) {
    const std::string name(300, 'N');
    const Bytes frame = PacketFrame::Write(name, "{}");

    // 300 = 0b10'0101100: low group 0x2C with the continuation bit, then 0x02.
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[0], 0xAC);
    EXPECT_EQ(frame[1], 0x02);
    // Reading joins the groups again: 0x2C + (0x02 << 7) = 44 + 256 = 300.
    const auto parts = PacketFrame::Read(frame);
    ASSERT_TRUE(parts.Ok()) << parts.error;
    EXPECT_EQ(parts.value.typeName, name);
    EXPECT_EQ(std::string(parts.value.body.begin(), parts.value.body.end()), "{}");
}

TEST(PacketFrameTest, AFrameAtBothLimitsRoundTrips) {
    // Both limits are inclusive: a name of 1024 bytes and a body of 67108864 bytes still pass.
    const std::string name(PacketFrame::MaxTypeNameBytes, 'N');
    const std::string body(PacketFrame::MaxBodyBytes, 'b');

    const Bytes frame = PacketFrame::Write(name, body);
    const auto parts = PacketFrame::Read(frame);
    ASSERT_TRUE(parts.Ok()) << parts.error;
    EXPECT_EQ(parts.value.typeName, name);
    EXPECT_EQ(parts.value.body.size(), body.size());
    EXPECT_TRUE(std::equal(body.begin(), body.end(), parts.value.body.begin()));
}

TEST(PacketFrameTest, WriteRefusesWhatReadWouldRefuseAndLogsWhy) {
    struct Case {
        std::string name;
        std::string body;
        std::string logged;
    };
    const Case cases[] = {
        {std::string(PacketFrame::MaxTypeNameBytes + 1, 'N'), "{}",
         "the type name of 1025 bytes is over the limit of 1024 bytes"},
        {"A.B", std::string(PacketFrame::MaxBodyBytes + 1, 'b'),
         "CANNOT FRAME A.B: the body of 67108865 bytes is over the limit of 67108864 bytes"},
    };
    for (const Case& refused : cases) {
        // A new capture for each case, so the message of one refusal cannot satisfy the check for
        // the next. An empty frame is how Write reports the refusal to its caller.
        const base::LogCapture log;
        EXPECT_TRUE(PacketFrame::Write(refused.name, refused.body).empty()) << refused.logged;
        EXPECT_TRUE(log.ContainsError(refused.logged)) << refused.logged;
    }
}

TEST(PacketFrameTest, ReadIgnoresBytesAfterTheBody) {
    Bytes frame = PacketFrame::Write("A.B", "{}");
    frame.push_back('x');

    const auto parts = PacketFrame::Read(frame);
    ASSERT_TRUE(parts.Ok()) << parts.error;
    // The declared length bounds the body, not the end of the buffer: the frame has 1 + 3 + 4 + 2
    // = 10 bytes and the 'x' is the eleventh.
    EXPECT_EQ(parts.value.body.size(), 2u);
}

struct BadFrame {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* label;
    std::string bytes;
    // A fragment that must occur somewhere in the message, not the whole message.
    const char* error;
};

class PacketFrameReadFailure : public testing::TestWithParam<BadFrame> {};

TEST_P(PacketFrameReadFailure, NamesTheFault) {
    const auto parts = PacketFrame::Read(AsBytes(GetParam().bytes));
    ASSERT_FALSE(parts.Ok());
    EXPECT_NE(parts.error.find(GetParam().error), std::string::npos) << parts.error;
}

// Keeps prefix and name in separate literals: in "\x03A.B" the 'A' would be read as a further hex
// digit of the escape. A literal passed here ends at its first zero byte, so BodyCut hands over a
// std::string with its size, 3 + 4 + 6 = 13.
std::string Frame(std::string_view prefix, std::string_view rest) {
    return std::string(prefix) + std::string(rest);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, PacketFrameReadFailure,
    testing::Values(
        BadFrame{"Empty", "", "frame is empty"},
        BadFrame{"PrefixCut", "\x80", "ends inside the type name length"},
        BadFrame{"PrefixTooLong", "\x80\x80\x80\x80\x80\x01", "runs past 5 bytes"},
        // 2000 = 0xD0 0x0F
        BadFrame{"NameOverLimit", Frame("\xD0\x0F", std::string(2000, 'A')), "exceeds the limit of 1024"},
        BadFrame{"NameCut", Frame("\x0A", "Assets"), "ends inside the type name (6 of 10 bytes)"},
        BadFrame{"BodyLengthMissing", Frame("\x03", "A.B\x01\x00"), "before the body length"},
        BadFrame{"BodyLengthNegative", Frame("\x03", "A.B\xFF\xFF\xFF\xFF{}"), "negative body length -1"},
        BadFrame{"BodyLengthOverLimit", Frame("\x03", "A.B\xFF\xFF\xFF\x7F{}"), "exceeds the limit"},
        BadFrame{"BodyCut", Frame("\x03", std::string("A.B\x64\x00\x00\x00{\"a\":1", 13)),
                 "body truncated: 100 bytes declared, 6 present"}),
    [](const testing::TestParamInfo<BadFrame>& info) { return std::string(info.param.label); });

TEST(PacketFrameTest, DescribeHeadStopsBeforeTheBody) {
    const Bytes frame = PacketFrame::Write("A.B", R"({"JwtToken":"secret"})");

    // The length prefix 3 is unprintable and appears as an escape; the output ends with the name,
    // so the token in the body is not shown.
    EXPECT_EQ(PacketFrame::DescribeHead(frame), "\\x03A.B");
}

TEST(PacketFrameTest, DescribeHeadShowsAtMostThirtyTwoBytes) {
    const Bytes frame = PacketFrame::Write(std::string(100, 'N'), "{}");

    // The prefix 100 is the printable character 'd' and counts towards the 32 bytes, which leaves
    // room for 31 of the name.
    EXPECT_EQ(PacketFrame::DescribeHead(frame), "d" + std::string(31, 'N'));
}

}  // namespace
}  // namespace tqv
