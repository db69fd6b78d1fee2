#pragma once
// Encodes 8-bit RGBA images as PNG: signature, IHDR, one zlib-compressed IDAT (every row with
// filter type 0) and IEND, each chunk with its CRC.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class PngWriter {
public:
    // rgba holds width * height pixels, rows top first. Empty (logged) for a size that does not
    // match the pixels.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
    // False (logged) when the image cannot be encoded or the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace platform
