#pragma once
// The frame both directions share:
//   1. the full class name: its byte length as a 7-bit varint (lowest group first, bit 7 set on
//      every byte but the last), then its UTF-8 bytes;
//   2. the body length N: signed 32-bit little-endian;
//   3. the body: N bytes of UTF-8 JSON.
// Reading never trusts a length: each is checked against the limits and the bytes present before
// anything is allocated.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "packets/Bytes.h"
#include "packets/DecodeResult.h"

namespace tqv {

struct PacketFrameParts {
    std::string_view typeName;
    std::span<const std::uint8_t> body;
};

class PacketFrame {
public:
    static constexpr std::size_t MaxTypeNameBytes = 1024;
    static constexpr std::size_t MaxVarintBytes = 5;
    static constexpr std::size_t MaxBodyBytes = 64 * 1024 * 1024;

    // Empty, with the reason logged as an error, when the name or the body is over its limit, so no
    // frame is written that Read refuses.
    static Bytes Write(std::string_view typeName, std::string_view body);
    // The parts view into `frame`. Bytes after the body are ignored.
    static DecodeResult<PacketFrameParts> Read(std::span<const std::uint8_t> frame);
    // Printable text of the frame's first bytes (at most 32) for error messages. It stops where the
    // body would begin, so no reply content (such as a bearer token) reaches the log.
    static std::string DescribeHead(std::span<const std::uint8_t> frame);
};

}  // namespace tqv
