#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "WindowPngReader.h"
#include "platform/EngineLog.h"
#include "platform/PngWriter.h"

namespace platform::test {
namespace {

std::vector<std::uint8_t> Gradient(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                                     static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x)});
    return rgba;
}

TEST(WindowPngTest, EncodesSignatureChunksWithValidCrcsAndTheExactPixels) {
    const int width = 5, height = 3;
    std::vector<std::uint8_t> pixels = Gradient(width, height);

    PngImage image = ReadPng(PngWriter::Encode(width, height, pixels));
    ASSERT_EQ(image.error, "");
    EXPECT_EQ(image.chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    EXPECT_EQ(image.rgba, pixels);
    EXPECT_EQ(image.Pixel(4, 2), (std::vector<std::uint8_t>{160, 120, 6, 251}));
}

TEST(WindowPngTest, ASizeThatDoesNotMatchThePixelsGivesNothingAndSaysSo) {
    LogCapture log;
    EXPECT_TRUE(PngWriter::Encode(4, 4, std::vector<std::uint8_t>(4 * 4 * 4 - 1)).empty());
    EXPECT_TRUE(PngWriter::Encode(0, 4, {}).empty());
    EXPECT_TRUE(PngWriter::Encode(-2, -2, std::vector<std::uint8_t>(16)).empty());
    EXPECT_TRUE(log.ContainsError("PNG: 63 bytes do not make a 4x4 RGBA image"));
}

TEST(WindowPngTest, WritesTheFileAndReportsAPathThatCannotBeWritten) {
    auto path = std::filesystem::temp_directory_path() / "tqv-window-png-test.png";
    std::vector<std::uint8_t> pixels = Gradient(2, 2);
    ASSERT_TRUE(PngWriter::Write(path.string(), 2, 2, pixels));
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(ReadPng(bytes).rgba, pixels);
    std::filesystem::remove(path);

    LogCapture log;
    EXPECT_FALSE(PngWriter::Write("/nonexistent-folder/shot.png", 2, 2, pixels));
    EXPECT_TRUE(log.ContainsError("PNG: cannot write '/nonexistent-folder/shot.png'"));
}

}  // namespace
}  // namespace platform::test
