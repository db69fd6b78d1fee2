/*
 * Builds and parses the byte layout shared by requests and replies. Write and Read mirror each
 * other, so a change to the order or width of a part in one needs the same change in the other.
 * Read works through a shrinking span, checks each length before it cuts that many bytes, and
 * returns views, so the caller has to keep the frame's bytes alive. The name length is decoded in
 * one helper, which DescribeHead also uses to find where the name ends.
 */
#include "packets/PacketFrame.h"

#include <algorithm>
#include <cstdio>

#include "base/Log.h"

namespace tqv {
namespace {

constexpr std::size_t kBodyLengthBytes = 4;
constexpr std::size_t kDescribedBytes = 32;

// The name starts prefixBytes into the frame. The length is as declared, not yet compared with the
// limit or with the bytes present.
struct NameLength {
    std::size_t prefixBytes = 0;
    std::uint64_t length = 0;
};

// The varint before the name; the error is empty when it reads.
DecodeResult<NameLength> ReadNameLength(std::span<const std::uint8_t> frame) {
    NameLength result;
    // The loop ends only by returning. Bytes AC 02 give 0x2C + (2 << 7) = 300 with prefixBytes 2.
    // The count is tested before the frame's end, so five bytes that all have bit 7 set are
    // reported as too long even if the frame stops there.
    for (std::size_t i = 0;; ++i) {
        if (i == PacketFrame::MaxVarintBytes) {
            return DecodeResult<NameLength>::Failure("type name length runs past 5 bytes");
        }
        if (i >= frame.size()) {
            return DecodeResult<NameLength>::Failure(
                frame.empty() ? "frame is empty" : "frame ends inside the type name length");
        }
        const std::uint8_t byte = frame[i];
        // Widened before the shift: the fifth group moves up by 28 bits, so the value can need 35.
        result.length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            result.prefixBytes = i + 1;
            return {result, {}};
        }
    }
}

}  // namespace

Bytes PacketFrame::Write(std::string_view typeName, std::string_view body) {
    if (typeName.size() > MaxTypeNameBytes) {
        base::Log::Error("CANNOT FRAME " + std::string(typeName.substr(0, kDescribedBytes)) +
                         "...: the type name of " + std::to_string(typeName.size()) +
                         " bytes is over the limit of " + std::to_string(MaxTypeNameBytes) + " bytes");
        return {};
    }
    // Checked after the name, so this message can log the whole name, which by now is at most 1024
    // bytes.
    if (body.size() > MaxBodyBytes) {
        base::Log::Error("CANNOT FRAME " + std::string(typeName) + ": the body of " +
                         std::to_string(body.size()) + " bytes is over the limit of " +
                         std::to_string(MaxBodyBytes) + " bytes");
        return {};
    }
    Bytes frame;
    frame.reserve(MaxVarintBytes + typeName.size() + kBodyLengthBytes + body.size());
    std::uint64_t length = typeName.size();
    // A length of 300 is written as AC 02: the cast keeps the low byte of 300 | 0x80, then 300 >>
    // 7 leaves 2. A length below 128, zero included, skips the loop and takes one byte.
    while (length >= 0x80) {
        frame.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    frame.push_back(static_cast<std::uint8_t>(length));
    frame.insert(frame.end(), typeName.begin(), typeName.end());
    // The limit of 64 MiB keeps the value within a positive signed 32-bit number, as Read expects.
    // The lowest byte goes first: 300 becomes 2C 01 00 00.
    const auto bodyLength = static_cast<std::uint32_t>(body.size());
    for (int shift = 0; shift < 32; shift += 8) {
        frame.push_back(static_cast<std::uint8_t>(bodyLength >> shift));
    }
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

DecodeResult<PacketFrameParts> PacketFrame::Read(std::span<const std::uint8_t> frame) {
    using Result = DecodeResult<PacketFrameParts>;
    const auto nameLength = ReadNameLength(frame);
    if (!nameLength.Ok()) {
        return Result::Failure(nameLength.error);
    }
    const std::uint64_t length = nameLength.value.length;
    // Past this check the length is at most 1024, so it fits std::size_t on every platform when it
    // is used to cut the span.
    if (length > MaxTypeNameBytes) {
        return Result::Failure("type name length " + std::to_string(length) + " exceeds the limit of " +
                               std::to_string(MaxTypeNameBytes) + " bytes");
    }
    std::span<const std::uint8_t> rest = frame.subspan(nameLength.value.prefixBytes);
    if (rest.size() < length) {
        return Result::Failure("frame ends inside the type name (" + std::to_string(rest.size()) + " of " +
                               std::to_string(length) + " bytes)");
    }
    const std::string_view typeName(reinterpret_cast<const char*>(rest.data()), length);
    rest = rest.subspan(length);

    if (rest.size() < kBodyLengthBytes) {
        return Result::Failure("frame ends before the body length");
    }
    std::uint32_t rawBodyLength = 0;
    for (std::size_t i = 0; i < kBodyLengthBytes; ++i) {
        rawBodyLength |= static_cast<std::uint32_t>(rest[i]) << (8 * i);
    }
    // Reinterpreted as signed so that FF FF FF FF is reported as -1. The sign has to be tested
    // before the casts to std::size_t below, which would turn a negative length into a huge one.
    const auto bodyLength = static_cast<std::int32_t>(rawBodyLength);
    rest = rest.subspan(kBodyLengthBytes);
    if (bodyLength < 0) {
        return Result::Failure("negative body length " + std::to_string(bodyLength));
    }
    if (static_cast<std::size_t>(bodyLength) > MaxBodyBytes) {
        return Result::Failure("body length " + std::to_string(bodyLength) + " exceeds the limit of " +
                               std::to_string(MaxBodyBytes) + " bytes");
    }
    if (rest.size() < static_cast<std::size_t>(bodyLength)) {
        return Result::Failure("body truncated: " + std::to_string(bodyLength) + " bytes declared, " +
                               std::to_string(rest.size()) + " present");
    }
    return {PacketFrameParts{typeName, rest.first(static_cast<std::size_t>(bodyLength))}, {}};
}

std::string PacketFrame::DescribeHead(std::span<const std::uint8_t> frame) {
    std::size_t end = std::min(frame.size(), kDescribedBytes);
    if (const auto nameLength = ReadNameLength(frame); nameLength.Ok()) {
        // A 10-byte name has a 1-byte prefix, so the text ends after 11 bytes, before the body
        // length. The minimum is taken in 64 bits, before narrowing, because a declared length may
        // be far larger than the frame.
        end = static_cast<std::size_t>(
            std::min<std::uint64_t>(end, nameLength.value.prefixBytes + nameLength.value.length));
    }
    std::string text;
    for (std::uint8_t byte : frame.first(end)) {
        // The backslash is escaped as well, so a backslash in the text always starts an escaped
        // byte. The length prefix is shown too: a length of 10 appears as \x0A.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += static_cast<char>(byte);
            continue;
        }
        // Room for the backslash, the x, two hex digits and the terminating null.
        char escaped[5];
        std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
        text += escaped;
    }
    return text;
}

}  // namespace tqv
