/*
 * Checks how LocalizeManager turns keys into text, using a table source that the test supplies
 * instead of a real file. The table is read at the first lookup, so a test may change the rows
 * until then. Later lookups pick the column of the current language and fill in placeholders.
 * Failed reads, missing keys and duplicates are checked through the log and the text that comes
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/LocalizeManager.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

// A row with a key and its English text, for tests in which the other columns do not matter.
LocalizeEntry Row(const std::string& key, const std::string& en) {
    return {key, en, "", "", ""};
}

class LocalizeManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        rows = {Row("Pair", "A {0} {1}"), Row("Lines", "first\\nsecond"), Row("Chain", "{0} then {1}"),
                Row("Formatted", "{0:N0} gold {0}")};
        // The source copies the rows as they are when it is called and notes each request, so
        // tests can alter the table beforehand and count the reads.
        localize().SetTableSource([this](const std::string& path, const std::string& fileName) {
            requests.push_back(path + "/" + fileName);
            return std::optional(rows);
        });
    }
    static LocalizeManager& localize() { return LocalizeManager::Instance(); }

    std::vector<LocalizeEntry> rows;
    std::vector<std::string> requests;
};

TEST_F(LocalizeManagerTest, FirstTextLoadsTheTableOnce) {
    EXPECT_FALSE(localize().Initialized());
    EXPECT_EQ(localize().GetText("Pair"), "A {0} {1}");
    EXPECT_EQ(localize().GetText("Pair"), "A {0} {1}");
    EXPECT_TRUE(localize().Initialized());
    EXPECT_EQ(requests, std::vector<std::string>{"Data/LocalizeData"});
}

TEST_F(LocalizeManagerTest, PlaceholdersAndLineBreaksAreReplacedTextually) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Arguments are put in one after another as plain text, so an inserted text can itself be
    // replaced. "{0} then {1}" with "{1}" and "B" becomes "{1} then {1}" and then "B then B".
    // "{0:N0}" is not the text "{0}" and stays, as does a placeholder without an argument.
    const std::vector<Case> cases = {
        {localize().GetText("Pair", 5, "x"), "A 5 x"},
        {localize().GetText("Pair", 5), "A 5 {1}"},
        {localize().GetText("Lines"), "first\nsecond"},
        {localize().GetText("Chain", "{1}", "B"), "B then B"},
        {localize().GetText("Formatted", 1200), "{0:N0} gold 1200"},
        {localize().GetText("Pair", 1.5, true), "A 1.5 True"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST_F(LocalizeManagerTest, KoreanReadsTheKoreanColumnAndFallsBackToEnglishWhereARowHasNone) {
    // The Pair row has no Korean text, so it exercises the fallback row by row while Grade is
    // still read in Korean.
    rows = {{"Grade", "Common", "일반", "", ""}, {"Pair", "A {0} {1}", "", "", ""}};
    localize().SetLanguage(TextLanguage::Korean);
    EXPECT_EQ(localize().GetText("Grade"), "일반");
    EXPECT_EQ(localize().GetText("Pair", 1, 2), "A 1 2");
    localize().SetLanguage(TextLanguage::English);
    EXPECT_EQ(localize().GetText("Grade"), "Common");
}

TEST_F(LocalizeManagerTest, MissingKeyGivesTheKeyAfterAnError) {
    platform::LogCapture log;
    EXPECT_EQ(localize().GetText("NoSuchKey"), "NoSuchKey");
    EXPECT_TRUE(log.Contains("NoSuchKey가 Localize.json 파일에 존재하지 않습니다."));
}

TEST_F(LocalizeManagerTest, DuplicateKeyIsLoggedAndTheFirstRowKept) {
    rows.push_back(Row("Pair", "second row"));
    platform::LogCapture log;
    // Reads the table without a lookup, so the duplicate is logged before any text is asked for.
    localize().Initialize();
    EXPECT_TRUE(log.ContainsError("duplicate key Pair"));
    EXPECT_EQ(localize().GetText("Pair", 1, 2), "A 1 2");
}

TEST_F(LocalizeManagerTest, ATableNotReadableYetIsReadOnceTheDataGroupHasLoaded) {
    bool groupLoaded = false;
    int reads = 0;
    localize().SetTableSource([&](const std::string&, const std::string&) {
        ++reads;
        return groupLoaded ? std::optional(rows) : std::nullopt;
    });
    // A failed read is remembered: both lookups give the key back, but the source is asked once.
    EXPECT_EQ(localize().GetText("Pair", 1, 2), "Pair");
    EXPECT_EQ(localize().GetText("Pair", 1, 2), "Pair");
    EXPECT_EQ(reads, 1) << "nothing new to read before the group loads";
    const int revision = localize().Revision();

    // Set before the group loads, so that the renewed read finds rows. The content of the group is
    // irrelevant here, since the rows come from the lambda; its loading is what prompts the read.
    groupLoaded = true;
    WriteFile("empty.txt", "");
    WriteGroup("Data", R"([{"name": "Notes", "type": "TextAsset", "file": "empty.txt"}])");
    LoadGroup("Data");
    EXPECT_EQ(localize().GetText("Pair", 1, 2), "A 1 2");
    EXPECT_NE(localize().Revision(), revision) << "labels built from the table know to build again";
}

TEST_F(LocalizeManagerTest, WithoutASourceOrRowsTheTableStaysEmpty) {
    // The reset drops the source that SetUp installed.
    LocalizeManager::ResetInstance();
    platform::LogCapture log;
    EXPECT_EQ(localize().GetText("Pair"), "Pair");
    EXPECT_TRUE(log.ContainsError("LocalizeManager: no table source"));

    localize().SetTableSource([](const std::string&, const std::string&) { return std::nullopt; });
    // Load reads at once, so the error appears without a lookup.
    localize().Load("Data", "LocalizeData");
    EXPECT_TRUE(log.ContainsError("LocalizeManager: cannot read the table Data/LocalizeData"));
}

}  // namespace
}  // namespace tqv::test
