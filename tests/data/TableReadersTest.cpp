#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FakeByteFetcher.h"
#include "data/CdnByteReader.h"
#include "data/ClientCdnByteReader.h"
#include "data/ClientDataByteReader.h"
#include "data/ClientDataManagerReader.h"
#include "data/InlineBundle.h"
#include "data/TableScrambler.h"
#include "support/ScratchFolder.h"

namespace tqv {
namespace {

using test::FakeByteFetcher;
using test::ReadFile;
using test::ScratchFolder;
using test::WriteFile;
using ::testing::HasSubstr;

constexpr std::uint8_t kKey = 0x3C;
const std::string kChapterMd5 = "f24b86d45fee3a6596ecea7ad4488c34";

std::string Scrambled(std::string bytes, std::uint8_t key = kKey) {
    TableScrambler::Apply(bytes, key);
    return bytes;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(TableReaders, FileNamesAreLowercaseMd5OfTheRecordClassName) {
    EXPECT_EQ(CdnByteReader::GetMd5Hash("ChapterData"), kChapterMd5);
    EXPECT_EQ(CdnByteReader::GetMd5Hash("DataVersion"), "c529d221383f388f2c2ea89fe9febb48");
    EXPECT_EQ(CdnByteReader::GetMd5Hash("LocalizeData"), "bd70abf22483deeb78a3b2d33d9c768f");
    EXPECT_EQ(CdnByteReader::GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(TableReaders, ScramblingIsAnXorWithOneKeyByte) {
    std::string bytes("<a>\x00\xff", 5);
    TableScrambler::Apply(bytes, 0xFF);
    EXPECT_EQ(bytes, std::string("\xC3\x9E\xC1\xFF\x00", 5));
    TableScrambler::Apply(bytes, 0xFF);
    EXPECT_EQ(bytes, std::string("<a>\x00\xff", 5));
}

TEST(TableReaders, CdnReaderUnscramblesTheDigestNamedFile) {
    ScratchFolder folder{"data"};
    WriteFile(folder.Path() / kChapterMd5, Scrambled("<doc/>"));
    CdnByteReader reader(kKey);
    const ByteReadResult read = reader.LoadData(folder.Path().string(), "ChapterData");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.bytes, "<doc/>");
    const ByteReadResult missing = reader.LoadData(folder.Path().string(), "MobData");
    EXPECT_FALSE(missing.ok);
    EXPECT_THAT(missing.error, HasSubstr(CdnByteReader::GetMd5Hash("MobData")));
}

TEST(TableReaders, ContentServerReaderDownloadsAgainWheneverAVersionIsSet) {
    auto http = std::make_shared<FakeByteFetcher>();
    ScratchFolder cache{"data"};
    const std::string url = "http://content.test/Data/v2/" + kChapterMd5;
    http->bodies[url] = Scrambled("<fresh/>");
    WriteFile(cache.Path() / kChapterMd5, Scrambled("<stale/>"));

    ClientCdnByteReader reader("v2", "http://content.test", http, kKey);
    const ByteReadResult read = reader.LoadData(cache.Path().string(), "ChapterData");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.bytes, "<fresh/>");
    EXPECT_EQ(http->requested, std::vector<std::string>{"GET " + url});
    EXPECT_EQ(ReadFile(cache.Path() / kChapterMd5), Scrambled("<fresh/>"));   // cached still scrambled
    EXPECT_EQ(FilesIn(cache.Path()), std::vector<std::string>{kChapterMd5});  // no temporary left
}

TEST(TableReaders, ContentServerReaderWithoutVersionUsesTheCacheAndDownloadsOnlyWhatIsMissing) {
    auto http = std::make_shared<FakeByteFetcher>();
    ScratchFolder cache{"data"};
    WriteFile(cache.Path() / kChapterMd5, Scrambled("<cached/>"));
    const std::string mobMd5 = CdnByteReader::GetMd5Hash("MobData");
    http->bodies["http://content.test/Data//" + mobMd5] = Scrambled("<mob/>");
    const std::filesystem::path newFolder = cache.Path() / "created";

    ClientCdnByteReader reader("", "http://content.test/", http, kKey);
    EXPECT_EQ(reader.LoadData(cache.Path().string(), "ChapterData").bytes, "<cached/>");
    EXPECT_EQ(reader.LoadData(newFolder.string(), "MobData").bytes, "<mob/>");
    EXPECT_EQ(http->requested, std::vector<std::string>{"GET http://content.test/Data//" + mobMd5});
    EXPECT_TRUE(std::filesystem::exists(newFolder / mobMd5));
}

TEST(TableReaders, AFailedDownloadNamesTheAddressAndWritesNothing) {
    auto http = std::make_shared<FakeByteFetcher>();
    ScratchFolder cache{"data"};
    ClientCdnByteReader reader("v1", "http://content.test/", http, kKey);
    const ByteReadResult read = reader.LoadData(cache.Path().string(), "ChapterData");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "download of http://content.test/Data/v1/" + kChapterMd5 + " failed: status 404");
    EXPECT_TRUE(FilesIn(cache.Path()).empty());
}

TEST(TableReaders, ADownloadOverTheLimitIsRefusedAndNothingIsCached) {
    const std::string url = "http://content.test/Data/v1/" + kChapterMd5;
    for (const bool honoursLimit : {true, false}) {
        auto http = std::make_shared<FakeByteFetcher>();
        http->honoursLimit = honoursLimit;
        http->bodies[url] = std::string(ClientCdnByteReader::kMaxDownloadBytes + 1, 'x');
        ScratchFolder cache{"data"};
        ClientCdnByteReader reader("v1", "http://content.test/", http, kKey);

        const ByteReadResult read = reader.LoadData(cache.Path().string(), "ChapterData");
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, "download of " + url + " failed: the body is over the limit of 16777216 bytes");
        EXPECT_TRUE(FilesIn(cache.Path()).empty()) << "fetcher honours the limit: " << honoursLimit;
    }
}

// Makes something other than a plain file at `entry`; `outside` is a file beside the cache that
// a link may point at.
using WrongEntry = void (*)(const std::filesystem::path& entry, const std::filesystem::path& outside);

TEST(TableReaders, AnEntryOfTheWrongKindWhereADocumentBelongsIsReplacedByADownload) {
    const std::pair<const char*, WrongEntry> cases[] = {
        {"folder", [](const std::filesystem::path& entry,
                      const std::filesystem::path&) { WriteFile(entry / "inner" / "file", "kept?"); }},
        {"link to a file",
         [](const std::filesystem::path& entry, const std::filesystem::path& outside) {
             std::filesystem::create_symlink(outside, entry);
         }},
        {"link to a folder",
         [](const std::filesystem::path& entry, const std::filesystem::path& outside) {
             std::filesystem::create_directory_symlink(outside.parent_path(), entry);
         }},
        {"dangling link",
         [](const std::filesystem::path& entry, const std::filesystem::path& outside) {
             std::filesystem::create_symlink(outside.string() + ".missing", entry);
         }},
        {"named pipe", [](const std::filesystem::path& entry,
                          const std::filesystem::path&) { ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); }},
        {"link as the leftover temporary",
         [](const std::filesystem::path& entry, const std::filesystem::path& outside) {
             std::filesystem::path temporary = entry;
             temporary += ".part";
             std::filesystem::create_symlink(outside, temporary);
         }},
    };
    for (const auto& [label, makeEntry] : cases) {
        ScratchFolder scratch{"data"};
        const std::filesystem::path cache = scratch.Path() / "cache";
        const std::filesystem::path outside = scratch.Path() / "outside.txt";
        WriteFile(outside, "not the cache's");
        std::filesystem::create_directories(cache);
        makeEntry(cache / kChapterMd5, outside);

        auto http = std::make_shared<FakeByteFetcher>();
        http->bodies["http://content.test/Data//" + kChapterMd5] = Scrambled("<fresh/>");
        ClientCdnByteReader reader("", "http://content.test/", http, kKey);

        const ByteReadResult read = reader.LoadData(cache.string(), "ChapterData");
        ASSERT_TRUE(read.ok) << label << ": " << read.error;
        EXPECT_EQ(read.bytes, "<fresh/>") << label;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cache / kChapterMd5)))
            << label;
        EXPECT_EQ(FilesIn(cache), std::vector<std::string>{kChapterMd5}) << label;
        EXPECT_EQ(ReadFile(outside), "not the cache's") << label;
    }
}

TEST(TableReaders, InlineBundleReaderParsesOnceAndMatchesNamesExactly) {
    const std::string json = InlineBundle::ToJson(
        {{"ChapterData", "<first/>"}, {"chapterdata", "<lower/>"}, {"ChapterData", "<second/>"}});
    ClientDataManagerReader reader;
    EXPECT_EQ(reader.LoadData(json, "ChapterData").bytes, "<first/>");
    EXPECT_EQ(reader.LoadData("not json any more", "chapterdata").bytes, "<lower/>");
    const ByteReadResult missing = reader.LoadData(json, "MobData");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "the inline bundle holds no MobData");
}

TEST(TableReaders, ABrokenInlineBundleFailsEveryTable) {
    const std::pair<std::string, std::string> cases[] = {
        {"{not json", "not a JSON list"},
        {"{\"Item1\":\"A\"}", "not a JSON list"},
        {"[{\"Item1\":\"ChapterData\"}]", "not a (name, bytes) pair"},
        {"[{\"Item1\":\"ChapterData\",\"Item2\":\"@@@\"}]", "are not base64"},
    };
    for (const auto& [json, reason] : cases) {
        ClientDataManagerReader reader;
        EXPECT_THAT(reader.LoadData(json, "ChapterData").error, HasSubstr(reason)) << json;
        EXPECT_FALSE(reader.LoadData(json, "ChapterData").ok);
    }
}

TEST(TableReaders, PlainFileReaderAddsXmlToTheRecordName) {
    ScratchFolder folder{"data"};
    WriteFile(folder.Path() / "ChapterData.xml", "<plain/>");
    ClientDataByteReader reader;
    EXPECT_EQ(reader.LoadData(folder.Path().string(), "ChapterData").bytes, "<plain/>");
    EXPECT_FALSE(reader.LoadData(folder.Path().string(), "MobData").ok);
}

}  // namespace
}  // namespace tqv
