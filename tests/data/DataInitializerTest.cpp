/*
 * Loads data sets through DataInitializer from a versioned download, an inline bundle or a server
 * reply, and checks what ends up in the process-wide DataManager and in the cache folder on disk.
 * A fake client stands in for the network: ServeDataSet builds a small set in memory, scrambles it
 * and files each table under the URL the loader will ask for. A test therefore serves a version
 * before loading it, or leaves it unserved to make the download fail. The chapter Id differs
 * between served sets, which shows which of them is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeByteFetcher.h"
#include "base/LogCapture.h"
#include "data/CdnByteReader.h"
#include "data/DataInitializer.h"
#include "data/TableScrambler.h"
#include "support/ScratchFolder.h"
#include "support/TestTables.h"

namespace tqv {
namespace {

using test::FakeByteFetcher;
using test::ScratchFolder;
using test::Table;
using test::WriteFile;
using ::testing::HasSubstr;

// The trailing slash matters, because the URLs in ServeDataSet are made by plain concatenation.
constexpr const char* kContent = "http://content.test/";
// The same key scrambles the served bytes and is passed to the loader; if the two differed, the
// downloaded tables could not be read back.
constexpr std::uint8_t kKey = TableScrambler::kDefaultKey;

// Serves a whole small data set of one version through the fake client.
void ServeDataSet(FakeByteFetcher& http, const std::string& version, int chapterId) {
    // Only the chapter and version documents are given, yet the build still yields the full list
    // of tables, so each download of this version finds a body.
    test::MemoryReader tables(
        {{"ChapterData", Table("ChapterData", {"<Id>" + std::to_string(chapterId) + "</Id>"})},
         {"DataVersion", Table("DataVersion", {"<Version>" + version + "</Version>"})}});
    const auto built = DataManager::Build("", std::make_shared<test::MemoryReader>(tables));
    // A fatal assertion in a helper returns only from the helper, so the calling test would carry
    // on with nothing served.
    ASSERT_TRUE(built.root) << built.error;
    // Each table is taken by value because the scrambler changes the bytes in place.
    for (TableBytes table : built.root->GetDataStrings()) {
        TableScrambler::Apply(table.bytes, kKey);
        // The version is part of the path, so for v1 the key ends in Data/v1/ and the digest of
        // the table name. Bodies of several versions can be served side by side.
        http.bodies[kContent + ("Data/" + version + "/") + CdnByteReader::GetMd5Hash(table.name)] =
            table.bytes;
    }
}

// Resets DataManager on both sides of each test, since its loaded tables are static and would
// otherwise carry over. Each test also gets a fresh client, persistent folder and log capture.
class DataInitializerTest : public ::testing::Test {
protected:
    void SetUp() override { DataManager::Reset(); }
    void TearDown() override { DataManager::Reset(); }

    std::filesystem::path Cache() const { return DataInitializer::CacheFolder(persistent.Path()); }

    std::shared_ptr<FakeByteFetcher> http = std::make_shared<FakeByteFetcher>();
    ScratchFolder persistent{"data"};
    base::LogCapture log;
};

TEST_F(DataInitializerTest, VersionNamesAreRestrictedToASafeAlphabet) {
    // Dots are accepted inside a name such as 1.0.0, while a lone dot or a double dot is refused,
    // as are separators, spaces, percent signs, question marks, line breaks and non-ASCII bytes.
    const std::pair<std::string, bool> cases[] = {
        {"1.0.0", true}, {"v_2-3", true},      {"A", true},    {"", false},     {".", false},
        {"..", false},   {"../x", false},      {"a/b", false}, {"a\\b", false}, {"a b", false},
        {"a%2F", false}, {"v\xC3\xBC", false}, {"a?b", false}, {"a\nb", false},
    };
    for (const auto& [version, valid] : cases) {
        EXPECT_EQ(DataInitializer::IsValidVersion(version), valid) << version;
    }
    const DataLoadResult result =
        DataInitializer::FromVersion("../../etc", kContent, persistent.Path(), http, kKey);
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, HasSubstr("not a valid version name"));
    // An empty request list shows that the name is refused before the first download, not after a
    // failed one.
    EXPECT_TRUE(http->requested.empty());
    EXPECT_FALSE(DataManager::Initialized());
    EXPECT_TRUE(log.ContainsError("not a valid version name"));
}

TEST_F(DataInitializerTest, CacheFolderIsTheDigestOfData) {
    // The digest is written out in full, so a change of the folder name fails here; existing
    // caches would no longer be found under a new name.
    EXPECT_EQ(DataInitializer::CacheFolder("/p"),
              std::filesystem::path("/p/f6068daa29dbb05a7ead1e3b5a48bbee"));
}

TEST_F(DataInitializerTest, VersionPathDownloadsEveryTableIntoTheCache) {
    ServeDataSet(*http, "v1", 7);
    const DataLoadResult result = DataInitializer::FromVersion("v1", kContent, persistent.Path(), http, kKey);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(DataManager::Initialized());
    // Reading back Id 7 shows that the scrambled download was restored and parsed, not merely
    // stored.
    EXPECT_EQ(DataManager::Instance()->Chapter().All()[0].Id, 7);
    EXPECT_EQ(DataManager::Instance()->DataVersion().Version(), "v1");
    EXPECT_EQ(DataManager::Instance()->DataPath(), Cache().string());
    EXPECT_EQ(http->requested.size(), 52u);  // 51 tables and the version document
    EXPECT_TRUE(std::filesystem::exists(Cache() / CdnByteReader::GetMd5Hash("ChapterData")));
}

TEST_F(DataInitializerTest, ACacheOfTheSameVersionIsKept) {
    ServeDataSet(*http, "v1", 7);
    ASSERT_TRUE(DataInitializer::FromVersion("v1", kContent, persistent.Path(), http, kKey).ok);
    // The loader never writes this file, so it survives the second load only if the cache folder
    // is not cleared for an unchanged version.
    WriteFile(Cache() / "marker", "x");
    ASSERT_TRUE(DataInitializer::FromVersion("v1", kContent, persistent.Path(), http, kKey).ok);
    EXPECT_TRUE(std::filesystem::exists(Cache() / "marker"));
}

TEST_F(DataInitializerTest, ACacheOfAnotherVersionIsRemovedWithSubfoldersButNotFollowingLinks) {
    ServeDataSet(*http, "v1", 7);
    ASSERT_TRUE(DataInitializer::FromVersion("v1", kContent, persistent.Path(), http, kKey).ok);
    ScratchFolder outside{"data"};
    WriteFile(outside.Path() / "keep", "precious");
    WriteFile(Cache() / "sub" / "deeper" / "file", "x");
    // The link sits inside the cache and points to a folder outside it. Clearing the cache has to
    // remove the link itself, since following it would delete the "keep" file.
    std::filesystem::create_directory_symlink(outside.Path(), Cache() / "link");

    ServeDataSet(*http, "v2", 8);
    const DataLoadResult result = DataInitializer::FromVersion("v2", kContent, persistent.Path(), http, kKey);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(DataManager::Instance()->Chapter().All()[0].Id, 8);
    EXPECT_FALSE(std::filesystem::exists(Cache() / "sub"));
    EXPECT_FALSE(std::filesystem::exists(Cache() / "link"));
    EXPECT_EQ(test::ReadFile(outside.Path() / "keep"), "precious");
}

TEST_F(DataInitializerTest, ACacheFolderThatIsALinkIsUnlinkedNotEmptied) {
    ScratchFolder outside{"data"};
    WriteFile(outside.Path() / "keep", "precious");
    // Here the cache path itself is the link, made before the first load, so the loader meets it
    // when it prepares the folder.
    std::filesystem::create_directory_symlink(outside.Path(), Cache());
    ServeDataSet(*http, "v2", 8);
    ASSERT_TRUE(DataInitializer::FromVersion("v2", kContent, persistent.Path(), http, kKey).ok);
    EXPECT_FALSE(std::filesystem::is_symlink(Cache()));
    EXPECT_EQ(test::ReadFile(outside.Path() / "keep"), "precious");
}

TEST_F(DataInitializerTest, AFailedLoadKeepsTheOldTablesAndReportsIt) {
    ServeDataSet(*http, "v1", 7);
    ASSERT_TRUE(DataInitializer::FromVersion("v1", kContent, persistent.Path(), http, kKey).ok);
    const DataManager* loaded = DataManager::Instance();

    // No body was served for v9. The error names BuddyData because it is the first table read
    // after the version document, whose absence alone does not fail a load.
    const DataLoadResult missing =
        DataInitializer::FromVersion("v9", kContent, persistent.Path(), http, kKey);
    EXPECT_FALSE(missing.ok);
    EXPECT_THAT(missing.error, HasSubstr("data version v9"));
    EXPECT_THAT(missing.error, HasSubstr("BuddyData: download of http://content.test/Data/v9/"));
    // The same pointer as before shows that the old root stays installed, not that an equal one
    // was built.
    EXPECT_EQ(DataManager::Instance(), loaded);
    EXPECT_TRUE(log.ContainsError("DATA INITIALIZE FAILED"));

    const DataLoadResult broken =
        DataInitializer::FromInlineBundle({{"ChapterData", "<ArrayOfChapterData/>"}});
    EXPECT_FALSE(broken.ok);
    EXPECT_THAT(broken.error,
                HasSubstr("the inline tables cannot be loaded: BuddyData: the inline bundle holds no"));
    EXPECT_EQ(DataManager::Instance(), loaded);
}

TEST_F(DataInitializerTest, AFailedFirstInlineLoadLeavesTheDataUninitialised) {
    EXPECT_FALSE(DataInitializer::FromInlineBundle({{"ChapterData", "<ArrayOfChapterData/>"}}).ok);
    EXPECT_FALSE(DataManager::Initialized());
    EXPECT_EQ(DataManager::Instance(), nullptr);
}

TEST_F(DataInitializerTest, TheReplyChoosesTheBundleWhenItHoldsAnyTable) {
    const auto built = test::BuildFrom({{"ChapterData", Table("ChapterData", {"<Id>3</Id>"})}});
    ASSERT_TRUE(built.root);
    // Both a bundle and the version v5 are given. The bundle wins, as Id 3 and the empty request
    // list show, and its tables are passed unscrambled.
    const DataLoadResult inlineResult = DataInitializer::FromDataVersionReply(
        built.root->GetDataStrings(), "v5", kContent, persistent.Path(), http, kKey);
    ASSERT_TRUE(inlineResult.ok) << inlineResult.error;
    EXPECT_EQ(DataManager::Instance()->Chapter().All()[0].Id, 3);
    EXPECT_TRUE(http->requested.empty());

    const DataLoadResult nothing =
        DataInitializer::FromDataVersionReply({}, "", kContent, persistent.Path(), http, kKey);
    EXPECT_FALSE(nothing.ok);
    EXPECT_THAT(nothing.error, HasSubstr("no tables and no data version"));

    ServeDataSet(*http, "v5", 9);
    // With an empty bundle the version decides, and Id 9 can only come from the download.
    ASSERT_TRUE(DataInitializer::FromDataVersionReply({}, "v5", kContent, persistent.Path(), http, kKey).ok);
    EXPECT_EQ(DataManager::Instance()->Chapter().All()[0].Id, 9);
}

}  // namespace
}  // namespace tqv
