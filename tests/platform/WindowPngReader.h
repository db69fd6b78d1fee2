#pragma once
// A strict reader of the PNG files the window writes (8-bit RGBA, filter type 0), so tests can
// check every chunk's CRC and look at the pixels.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::test {

struct PngImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::vector<std::string> chunkTypes;
    std::string error;  // empty when the file was read

    // RGBA of a pixel, row 0 at the top.
    std::vector<std::uint8_t> Pixel(int x, int y) const {
        auto start = rgba.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
        return {start, start + 4};
    }
};

inline std::uint32_t ReadBigEndian(const std::vector<std::uint8_t>& bytes, size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

inline PngImage ReadPng(const std::vector<std::uint8_t>& bytes) {
    PngImage image;
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) {
        image.error = "bad signature";
        return image;
    }
    std::vector<std::uint8_t> compressed;
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        std::uint32_t length = ReadBigEndian(bytes, at);
        if (at + 12 + length > bytes.size()) {
            image.error = "chunk runs past the end";
            return image;
        }
        std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const std::uint8_t* data = bytes.data() + at + 8;
        uLong crc = crc32(crc32(0L, Z_NULL, 0), bytes.data() + at + 4, length + 4);
        if (crc != ReadBigEndian(bytes, at + 8 + length)) {
            image.error = "bad CRC in " + type;
            return image;
        }
        image.chunkTypes.push_back(type);
        if (type == "IHDR") {
            std::vector<std::uint8_t> header(data, data + length);
            image.width = static_cast<int>(ReadBigEndian(header, 0));
            image.height = static_cast<int>(ReadBigEndian(header, 4));
            if (length != 13 || header[8] != 8 || header[9] != 6 || header[12] != 0) {
                image.error = "not an 8-bit RGBA image without interlace";
                return image;
            }
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), data, data + length);
        }
        at += 12 + length;
    }
    if (at != bytes.size()) {
        image.error = "trailing bytes";
        return image;
    }
    size_t rowBytes = static_cast<size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<size_t>(image.height));
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, compressed.data(), compressed.size()) != Z_OK ||
        rawSize != raw.size()) {
        image.error = "image data does not inflate to the image size";
        return image;
    }
    for (int y = 0; y < image.height; ++y) {
        auto row = raw.begin() + static_cast<std::ptrdiff_t>((rowBytes + 1) * static_cast<size_t>(y));
        if (*row != 0) {
            image.error = "unexpected filter type";
            return image;
        }
        image.rgba.insert(image.rgba.end(), row + 1, row + 1 + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return image;
}

}  // namespace platform::test
