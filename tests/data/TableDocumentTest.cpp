/*
 * Pins down the XML table format from both ends: small in-memory documents are read into typed
 * rows and compared by field, and rows are written out and read back. Refusals are judged by the
 * message of the TableFormatError, which one helper catches and returns as a string. The tests
 * share no state, so they can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GachaPoolData.h"
#include "data/GearTypeData.h"
#include "data/SettingData.h"
#include "data/SkillData.h"
#include "data/SkillLevelData.h"
#include "data/TableDocument.h"
#include "support/TestTables.h"

namespace tqv {
namespace {

using test::Table;
using ::testing::HasSubstr;

// Gives the message of the refusal, or "no error" when the document reads. Other exception types
// pass through and fail the test, so a refusal must arrive as a TableFormatError.
template <typename Record>
std::string ReadError(const std::string& document) {
    try {
        TableDocument::Read<Record>(document);
    } catch (const TableFormatError& error) {
        return error.what();
    }
    return "no error";
}

TEST(TableDocument, RowElementsInAnyOrderWithUnknownAndMissingOnes) {
    // The first row has its Id after other elements and an unknown element with a child, which is
    // skipped whole. The second has only an Id, so its other fields keep their defaults.
    const auto rows = TableDocument::Read<SkillData>(
        Table("SkillData",
              {"<MaxLevel>5</MaxLevel><Unknown><int>9</int></Unknown><Id>3</Id><SkillName>a</SkillName>",
               "<Id>4</Id>"}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 3);
    EXPECT_EQ(rows[0].MaxLevel, 5);
    EXPECT_EQ(rows[0].SkillName, "a");
    EXPECT_EQ(rows[1].Id, 4);
    EXPECT_EQ(rows[1].MaxLevel, 0);
    EXPECT_EQ(rows[1].SkillName, "");
    EXPECT_TRUE(rows[1].PreSkills.empty());
}

TEST(TableDocument, RootMayCarrySchemaNamespacesAndOtherChildrenAreIgnored) {
    // The Id inside <Other> must not turn into a row, so just the row with Id 2 is left.
    const auto rows = TableDocument::Read<SkillData>(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<ArrayOfSkillData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <!-- a comment --><Other><Id>1</Id></Other>\n"
        "  <SkillData>\n    <Id>2</Id>\n  </SkillData>\n</ArrayOfSkillData>");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 2);
}

TEST(TableDocument, ArraysHoldOneElementPerItemNamedAfterTheItemType) {
    // The <long> inside an int array is skipped, not refused, and spaces around a number are
    // dropped, so the three items give {4, 5}.
    const auto skills = TableDocument::Read<SkillData>(Table(
        "SkillData", {"<PreSkills><int>4</int><long>9</long><int> 5 </int></PreSkills><PreSkillLevels />"}));
    EXPECT_EQ(skills[0].PreSkills, (std::vector<int>{4, 5}));
    EXPECT_TRUE(skills[0].PreSkillLevels.empty());

    const auto pools = TableDocument::Read<GachaPoolData>(
        Table("GachaPoolData",
              {"<CeilingCounts><long>30000000000</long></CeilingCounts><IsFreeOpen>true</IsFreeOpen>"}));
    // The value doesn't fit in 32 bits, so a reader that narrowed it would be caught.
    EXPECT_EQ(pools[0].CeilingCounts, (std::vector<std::int64_t>{30000000000}));
    EXPECT_TRUE(pools[0].IsFreeOpen);

    const auto settings = TableDocument::Read<SettingData>(
        Table("SettingData", {"<StringArray><string>a</string><string /><string>c d</string></StringArray>"
                              "<FloatArray><float>0.5</float><float>-1E3</float></FloatArray>"}));
    // An empty <string /> still counts as an item, so the array keeps three entries and the later
    // ones don't shift.
    EXPECT_EQ(settings[0].StringArray, (std::vector<std::string>{"a", "", "c d"}));
    EXPECT_EQ(settings[0].FloatArray, (std::vector<float>{0.5f, -1000.0f}));
}

TEST(TableDocument, EnumerationsByExactMemberName) {
    const auto rows = TableDocument::Read<GearTypeData>(
        Table("GearTypeData", {"<GearType>Neck3</GearType><GearPartType>CosBottoms</GearPartType>"
                               "<Skill2EffectType>CrirUpAbs</Skill2EffectType>"}));
    EXPECT_EQ(rows[0].GearType, GearType::Neck3);
    EXPECT_EQ(rows[0].GearPartType, GearPartType::CosBottoms);
    EXPECT_EQ(rows[0].Skill2EffectType, SkillEffectType::CrirUpAbs);
    // A missing enumeration element leaves None, while a present but empty one is refused, as the
    // last check of this test shows.
    EXPECT_EQ(rows[0].Skill1EffectType, SkillEffectType::None);

    // Rows are counted from 1 in messages, so a bad value in the second row is reported as row 2.
    // The name differs from the member Neck3 only in case.
    EXPECT_EQ(ReadError<GearTypeData>(Table("GearTypeData", {"<Id>1</Id>", "<GearType>neck3</GearType>"})),
              "row 2, element <GearType>: 'neck3' is no member of GearType");
    EXPECT_THAT(ReadError<GearTypeData>(Table("GearTypeData", {"<GearType>7</GearType>"})),
                HasSubstr("'7' is no member of GearType"));
    EXPECT_THAT(ReadError<GearTypeData>(Table("GearTypeData", {"<GearType />"})),
                HasSubstr("'' is no member of GearType"));
}

TEST(TableDocument, TextKeepsEntitiesCdataAndSpacesAndNormalisesLineEnds) {
    // Raw line ends are normalised, so "\r\n" and a lone "\r" both become "\n", but a carriage
    // return written as &#xD; survives. &#xAC00; comes out as the three UTF-8 bytes EA B0 80.
    const auto rows = TableDocument::Read<SkillData>(
        Table("SkillData", {"<SkillName>&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos; &#65;&#xAC00;</SkillName>"
                            "<SkillDesc><![CDATA[<raw>]]> tail</SkillDesc><SkillType>  </SkillType>"
                            "<TemplateKey>line1\r\nline2\rline3</TemplateKey><Image>&#xD;</Image>"}));
    EXPECT_EQ(rows[0].SkillName, "<a> & \"b\" 'c' A\xEA\xB0\x80");
    EXPECT_EQ(rows[0].SkillDesc, "<raw> tail");
    EXPECT_EQ(rows[0].SkillType, "  ");
    EXPECT_EQ(rows[0].TemplateKey, "line1\nline2\nline3");
    EXPECT_EQ(rows[0].Image, "\r");
}

TEST(TableDocument, OnlyALoneRunOfSpacesIsText) {
    // Spaces are kept when they are the whole content. Beside a comment or a processing
    // instruction, a piece of only spaces is dropped, but " b" holds a letter and keeps its
    // leading space, which gives "a b".
    const std::pair<std::string, std::string> cases[] = {
        {"  ", "  "}, {"a<!--c-->  ", "a"}, {"  <!--c-->a", "a"}, {"a<!--c--> b", "a b"}, {"a<?p x?>\n", "a"},
    };
    for (const auto& [written, read] : cases) {
        const auto rows =
            TableDocument::Read<SkillData>(Table("SkillData", {"<SkillName>" + written + "</SkillName>"}));
        EXPECT_EQ(rows[0].SkillName, read) << written;
    }
}

TEST(TableDocument, SkillDescriptionsTurnBackslashNIntoLineBreaks) {
    // In the source text "a\\nb" is four characters, and the reader makes three of them. A
    // backslash before another letter stays, as "back\\slash" shows.
    const std::pair<std::string, std::string> cases[] = {
        {"a\\nb", "a\nb"},
        {"\\n\\nx\\n", "\n\nx\n"},
        {"no break", "no break"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& [written, shown] : cases) {
        const auto rows = TableDocument::Read<SkillLevelData>(
            Table("SkillLevelData", {"<Id>1</Id><Description>" + written + "</Description>"}));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Description, shown) << written;
    }
}

TEST(TableDocument, ByteOrderMarksAndEncodingsAreHonoured) {
    // The byte order mark stands before the XML declaration and must not count as text ahead of
    // the root.
    const std::string utf8 = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" +
                             Table("SkillData", {"<Id>7</Id><SkillName>\xEA\xB0\x80</SkillName>"});
    EXPECT_EQ(TableDocument::Read<SkillData>(utf8)[0].SkillName, "\xEA\xB0\x80");

    std::string utf16 = "\xFF\xFE";  // little-endian, every character below 0x100 except one
    // Widens ASCII text to UTF-16 by adding a zero byte after each character. The # marks the
    // place of the one character that needs a real second byte.
    for (const char c : Table("SkillData", {"<Id>7</Id><SkillName>#</SkillName>"})) {
        if (c == '#') {
            // The length is given because the first byte is zero, and a plain C string would end
            // there.
            utf16 += std::string("\x00\xAC", 2);  // U+AC00
        } else {
            utf16 += c;
            utf16 += '\0';
        }
    }
    const auto rows = TableDocument::Read<SkillData>(utf16);
    EXPECT_EQ(rows[0].Id, 7);
    EXPECT_EQ(rows[0].SkillName, "\xEA\xB0\x80");
}

TEST(TableDocument, ScalarValuesAreCheckedStrictly) {
    struct Case {
        std::string element;
        bool readable;
    };
    // The integer cases sit on both sides of the 32-bit and 64-bit limits. Leading zeros don't
    // count as overflow. 18446744073709551616 is 2 to the power 64, which would wrap to 0 in an
    // unchecked 64-bit sum, so it has to be refused instead of read as 0.
    const Case cases[] = {
        {"<Id> 7 </Id>", true},
        {"<Id>+7</Id>", true},
        {"<Id>+-7</Id>", false},
        {"<Id>- 7</Id>", false},
        {"<Id>-2147483648</Id>", true},
        {"<Id>2147483648</Id>", false},
        {"<Id>-2147483649</Id>", false},
        {"<Id>000000000000000000000042</Id>", true},
        {"<Id>-</Id>", false},
        {"<Id>+</Id>", false},
        {"<Id>12x</Id>", false},
        {"<Id>1.5</Id>", false},
        {"<Id>0x10</Id>", false},
        {"<Id />", false},
        {"<DiamondCost>9223372036854775807</DiamondCost>", true},
        {"<DiamondCost>9223372036854775808</DiamondCost>", false},
        {"<DiamondCost>-9223372036854775808</DiamondCost>", true},
        {"<DiamondCost>-9223372036854775809</DiamondCost>", false},
        {"<DiamondCost>18446744073709551616</DiamondCost>", false},
        {"<IsFreeOpen>1</IsFreeOpen>", true},
        {"<IsFreeOpen>false</IsFreeOpen>", true},
        {"<IsFreeOpen>True</IsFreeOpen>", false},
        {"<IsFreeOpen>yes</IsFreeOpen>", false},
        {"<CeilingCounts><long>5</long><long>x</long></CeilingCounts>", false},
    };
    for (const auto& [element, readable] : cases) {
        const std::string error = ReadError<GachaPoolData>(Table("GachaPoolData", {element}));
        EXPECT_EQ(error == "no error", readable) << element << " -> " << error;
    }
    EXPECT_EQ(ReadError<GachaPoolData>(Table("GachaPoolData", {"<Id>12x</Id>"})),
              "row 1, element <Id>: '12x' is not a valid int");
}

TEST(TableDocument, FloatsInInvariantNotation) {
    struct Case {
        std::string text;
        std::optional<float> value;
    };
    // No value means the text must be refused. 1e40 is beyond the largest float, about 3.4e38, and
    // is refused instead of becoming infinity; infinity is accepted only as "INF". A decimal comma
    // is refused too.
    const Case cases[] = {
        {"1.5", 1.5f},         {"-0.25", -0.25f},      {"1e3", 1000.0f},      {".5", 0.5f},
        {"3.", 3.0f},          {"INF", HUGE_VALF},     {"1,5", std::nullopt}, {"1e40", std::nullopt},
        {"inf", std::nullopt}, {"1.5f", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        const std::string document = Table("SettingData", {"<FloatValue>" + text + "</FloatValue>"});
        if (value) {
            EXPECT_EQ(TableDocument::Read<SettingData>(document)[0].FloatValue, *value) << text;
        } else {
            EXPECT_NE(ReadError<SettingData>(document), "no error") << text;
        }
    }
}

TEST(TableDocument, MalformedOrHostileDocumentsAreRefused) {
    // Forty levels exceed the limit of 32. They are placed inside an unknown element below, which
    // shows that the limit also covers content the reader would otherwise skip.
    std::string nested;
    for (int i = 0; i < 40; ++i) {
        nested += "<a>";
    }
    for (int i = 0; i < 40; ++i) {
        nested += "</a>";
    }
    // The document type case is refused for the declaration itself, so its external entity doesn't
    // get as far as being resolved.
    const std::pair<std::string, std::string> cases[] = {
        {"<ArrayOfSkillData><SkillData><Id>1</Id></SkillData>", "not well-formed XML"},
        {"", "not well-formed XML"},
        {"<ArrayOfChapterData />", "root element <ArrayOfChapterData> is not <ArrayOfSkillData>"},
        {"<!DOCTYPE ArrayOfSkillData [<!ENTITY x SYSTEM \"http://127.0.0.1:1/x\">]>"
         "<ArrayOfSkillData><SkillData><SkillName>&x;</SkillName></SkillData></ArrayOfSkillData>",
         "document type declarations are not accepted"},
        {Table("SkillData", {"<Unknown>" + nested + "</Unknown>"}), "nested deeper than 32"},
    };
    for (const auto& [document, reason] : cases) {
        EXPECT_THAT(ReadError<SkillData>(document), HasSubstr(reason)) << document.substr(0, 60);
    }
}

TEST(TableDocument, AnUndeclaredEntityStaysLiteralText) {
    // Without a declaration &x; has no replacement and stays as written, while the built-in &amp;
    // next to it is still decoded.
    const auto rows = TableDocument::Read<SkillData>(Table("SkillData", {"<SkillName>&x;&amp;</SkillName>"}));
    EXPECT_EQ(rows[0].SkillName, "&x;&");
}

TEST(TableDocument, OversizeDocumentsAreRefusedBeforeParsing) {
    std::string document = Table("SkillData", {"<Id>1</Id>"});
    // The padding alone is as long as the limit, so the tags push the document over it. Spaces
    // between elements are harmless, which leaves the size as the only reason to refuse.
    document.insert(document.find("<SkillData>"), TableDocument::kMaxBytes, ' ');
    EXPECT_THAT(ReadError<SkillData>(document), HasSubstr("over the limit of 16777216 bytes"));
}

TEST(TableDocument, WriterOutputReadsBackToTheSameRows) {
    std::vector<SettingData> rows(2);
    rows[0].Name = " lead & <tail> ";
    // Written as a subtraction because 2147483648 doesn't fit in an int, so negating that literal
    // would give a wider type.
    rows[0].IntValue = -2147483647 - 1;
    rows[0].LongValue = 9223372036854775807;
    rows[0].FloatValue = 0.1f;
    // The reader turns a raw "\r\n" into "\n", so this comes back equal only if the writer escapes
    // the carriage return.
    rows[0].StringValue = "a\r\nb\tc \xEA\xB0\x80";
    rows[0].IntArray = {1, -2};
    rows[0].LongArray = {30000000000};
    // -0.0f equals 0.0f, so comparing rows can't show a sign lost in reading; comparing the two
    // written texts can.
    rows[0].FloatArray = {1e-7f, 3.4e38f, -0.0f, 2.5f};
    rows[0].StringArray = {"", "  ", "x"};
    rows[1].Name = "   ";
    const std::string written = TableDocument::Write(rows);
    EXPECT_EQ(TableDocument::Read<SettingData>(written), rows);
    EXPECT_EQ(TableDocument::Write(TableDocument::Read<SettingData>(written)), written);

    std::vector<GearTypeData> gear(1);
    gear[0].GearType = GearType::CosHat5;
    gear[0].Skill5EffectType = SkillEffectType::SkillLifeSteal;
    gear[0].Skill5EffectValues = {1.25f};
    const std::string gearText = TableDocument::Write(gear);
    EXPECT_THAT(gearText, HasSubstr("<GearType>CosHat5</GearType>"));
    // Nesting adds two spaces a level: four before the field's closing tag, six before its items.
    EXPECT_THAT(gearText,
                HasSubstr("<Skill5EffectValues>\n      <float>1.25</float>\n    </Skill5EffectValues>"));
    EXPECT_EQ(TableDocument::Read<GearTypeData>(gearText), gear);
}

}  // namespace
}  // namespace tqv
