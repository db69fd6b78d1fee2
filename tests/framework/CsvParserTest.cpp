/*
 * Gives CSVParser small pieces of Korean code page text and checks the UTF-8 rows, the log for a
 * missing file and the mark left for an undecodable byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrameworkFixture.h"
#include "framework/CSVParser.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

using CsvParserTest = FrameworkFixture;

TEST_F(CsvParserTest, KoreanFieldsAreDecodedAndEmptyLinesSkipped) {
    // "Id,이름" / empty line / "478,초원" in the Korean code page, with Windows line ends.
    WriteFile("land.csv", "Id,\xC0\xCC\xB8\xA7\r\n\r\n478,\xC3\xCA\xBF\xF8\r\n1,,x\n");
    auto rows = CSVParser::Read((Root() / "land.csv").string());

    ASSERT_TRUE(rows.has_value());
    // Four lines give three rows: the empty line is dropped, but the empty field in "1,,x" is
    // kept.
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0], (std::vector<std::string>{"Id", "이름"}));
    EXPECT_EQ((*rows)[1], (std::vector<std::string>{"478", "초원"}));
    EXPECT_EQ((*rows)[2], (std::vector<std::string>{"1", "", "x"}));
}

TEST_F(CsvParserTest, MissingFileIsLoggedAndGivesNone) {
    platform::LogCapture log;
    const std::string path = (Root() / "none.csv").string();
    EXPECT_FALSE(CSVParser::Read(path).has_value());
    EXPECT_TRUE(log.Contains(path + " CSV File이 존재하지 않습니다."));
}

TEST_F(CsvParserTest, BytesThatAreNoKoreanCharacterBecomeReplacementMarks) {
    // The byte FF alone becomes U+FFFD, and the b after it survives. The literal is split because
    // "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(CSVParser::DecodeKorean("a\xFF"
                                      "b"),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
}  // namespace tqv::test
