/*
 * Builds a complete PNG image in memory from raw RGBA pixels and can save it to disk. Encode
 * checks the pixel count, puts a filter byte before every row, compresses the rows as a single
 * stream and wraps the result in chunks. The helpers append to the caller's vector, so the order
 * of the calls is the order of the bytes in the file. Write takes an empty result from Encode as
 * its sign of failure.
 */
#include "platform/PngWriter.h"

#include <zlib.h>

#include <fstream>

#include "platform/EngineLog.h"

namespace platform {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kBytesPerPixel = 4;

// The highest byte goes first, the order PNG uses for its integers: 258 becomes 0, 0, 1, 2.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(std::vector<std::uint8_t>& out, const char (&type)[5],
                 const std::vector<std::uint8_t>& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is appended, because the CRC covers the type and the data but not the
    // length.
    size_t typeStart = out.size();
    // The array of five includes the literal's closing zero, which must stay out of the chunk.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> Header(int width, int height) {
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header.push_back(8);  // bits per channel
    header.push_back(6);  // colour type: RGBA
    header.push_back(0);  // deflate
    header.push_back(0);  // adaptive filtering
    header.push_back(0);  // no interlace
    return header;
}

// Each row starts with its filter type byte.
std::vector<std::uint8_t> FilteredRows(int width, int height, const std::vector<std::uint8_t>& rgba) {
    size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    std::vector<std::uint8_t> rows;
    // A 2x3 image has 8 bytes per row and needs (8 + 1) * 3 = 27 bytes.
    rows.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        auto start = rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y));
        rows.insert(rows.end(), start, start + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return rows;
}

bool Compress(const std::vector<std::uint8_t>& raw, std::vector<std::uint8_t>& compressed) {
    // size goes in as the worst-case capacity and comes back as the length really used, so the
    // second resize cuts off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    compressed.resize(size);
    if (compress2(compressed.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;
    compressed.resize(size);
    return true;
}

}  // namespace

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The sign tests come first, since a negative size cast to size_t would become huge. A 2x3
    // image must bring exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel) {
        EngineLog::Error("PNG: " + std::to_string(rgba.size()) + " bytes do not make a " +
                         std::to_string(width) + "x" + std::to_string(height) + " RGBA image");
        return {};
    }
    std::vector<std::uint8_t> compressed;
    if (!Compress(FilteredRows(width, height, rgba), compressed)) {
        EngineLog::Error("PNG: compressing the image failed");
        return {};
    }
    std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));
    AppendChunk(png, "IHDR", Header(width, height));
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> png = Encode(width, height, rgba);
    if (png.empty())
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the test below catches a failed open, a failed write
    // and a failed flush alike.
    file.close();
    if (!file) {
        EngineLog::Error("PNG: cannot write '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace platform
