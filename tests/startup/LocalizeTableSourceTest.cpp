/*
 * Checks where the localized texts are read from: the published data set, through its reader, or
 * an asset group when no set exists. An in-memory reader supplies the XML and records which tables
 * were requested. A table that cannot be had or parsed must come back empty with an error in the
 * log, never as an exception.
 */
#include <gtest/gtest.h>

#include "base/ResetRegistry.h"
#include "framework/LocalizeManager.h"
#include "platform/EngineLog.h"
#include "startup/LocalizeTableSource.h"
#include "support/TestTables.h"

namespace tqv {
namespace {

using test::Table;

class LocalizeTableSourceTest : public ::testing::Test {
protected:
    // The data set and the installed source are shared by the whole process, so they are reset on
    // both sides of each test; otherwise a set published here would reach the next one.
    void SetUp() override { base::ResetRegistry::ResetAll(); }
    void TearDown() override { base::ResetRegistry::ResetAll(); }
};

TEST_F(LocalizeTableSourceTest, TextsComeFromThePublishedDataSetsReader) {
    auto reader = std::make_shared<test::MemoryReader>(std::map<std::string, std::string>{
        {"LocalizeData",
         Table("LocalizeData", {"<Id>1</Id><Key>Hello</Key><En>Hi {0}</En><Ko>k</Ko><Path>p</Path>"
                                "<Type>t</Type>"})}});
    ASSERT_TRUE(DataManager::Initialize("set", reader).ok);
    LocalizeTableSource::Install();
    // The argument fills the placeholder, so Hi {0} with 3 becomes Hi 3.
    EXPECT_EQ(LocalizeManager::Instance().GetText("Hello", 3), "Hi 3");
    // Reads the rows directly, because GetText shows only one language and the other columns would
    // go unchecked.
    const auto rows = LocalizeTableSource::Read("Data", "LocalizeData");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].ko, "k");
    EXPECT_EQ((*rows)[0].path, "p");
    EXPECT_EQ((*rows)[0].type, "t");
    // The reader's own record proves that the table was fetched through it and not from an asset.
    EXPECT_EQ(reader->requested.back(), "LocalizeData");
}

TEST_F(LocalizeTableSourceTest, NoDataSetAndNoAssetGivesNoTable) {
    platform::LogCapture log;
    // After the reset no data set is published, so Read turns to the asset groups and finds none
    // for this table.
    EXPECT_FALSE(LocalizeTableSource::Read("", "LocalizeData"));
    EXPECT_TRUE(log.ContainsError("LocalizeData: no asset group for LocalizeData"));
}

TEST_F(LocalizeTableSourceTest, AnUnreadableTextTableIsReportedNotThrown) {
    auto reader = std::make_shared<test::MemoryReader>(std::map<std::string, std::string>{
        {"LocalizeData", "<ArrayOfLocalizeData><LocalizeData><Id>x</Id>"}});
    // Publishing succeeds although the root element of the table is never closed; the damage shows
    // only when Read parses it.
    ASSERT_TRUE(DataManager::Initialize("set", reader).ok);
    platform::LogCapture log;
    EXPECT_FALSE(LocalizeTableSource::Read("Data", "LocalizeData"));
    EXPECT_TRUE(log.ContainsError("LocalizeData: not well-formed XML"));
}

}  // namespace
}  // namespace tqv
