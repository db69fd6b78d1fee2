/*
 * Checks how content tables reach a client: as scrambled files under a versioned path, or inline
 * in the version reply. In both cases the delivered data is loaded again through DataManager and
 * compared with the plain XML tables on disk. File paths that are not exact must get a 404.
 */
#include <gtest/gtest.h>

#include <regex>

#include "TestServer.h"
#include "data/CdnByteReader.h"
#include "data/ClientDataByteReader.h"
#include "data/ClientDataManagerReader.h"
#include "data/DataManager.h"
#include "data/InlineBundle.h"
#include "data/Md5.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "packets/RequestPackets/DataVersion.h"

namespace tqv::server::test {
namespace {

using tqv::test::ReadFile;
using tqv::test::WriteFile;

std::string ReadPlainTable(const std::string& name) {
    return ReadFile(TestServer::ContentDir() / "tables" / (name + ".xml"));
}

TEST(ContentTree, VersionReplyLeadsToScrambledFilesThatTheClientReaderLoads) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    const auto reply = server.Send<ReplyPackets::DataVersionResult>(RequestPackets::DataVersion{});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->ReplyCode, ReplyCode::Success);
    // With default options the reply carries only the version, which is then part of each download
    // path.
    EXPECT_TRUE(reply->DataBytes.empty());
    EXPECT_TRUE(std::regex_match(reply->Version, std::regex("[A-Za-z0-9._-]{12}"))) << reply->Version;

    // Download every document as the client's content reader would, into a cache folder.
    ScratchFolder cache{"server_test"};
    std::vector<std::string> names;
    for (const TableBytes& table : server.Server().Content().InlineTables()) {
        names.push_back(table.name);
    }
    // Added by hand and compared separately at the end, through the reader itself instead of the
    // loaded tables.
    names.push_back("LocalizeData");
    for (const std::string& name : names) {
        // Files are requested by the MD5 hex of the table name and cached under that same name,
        // which is where CdnByteReader looks for them.
        const auto got = server.Http().Get("/Data/" + reply->Version + "/" + Md5::Hex(name));
        ASSERT_TRUE(got && got->status == 200) << name;
        // Without this check a server that sent plain XML would be noticed only indirectly, when
        // the reader fails to unscramble it.
        EXPECT_NE(got->body, ReadPlainTable(name)) << name << " is served unscrambled";
        WriteFile(cache.Path() / Md5::Hex(name), got->body);
    }

    const DataManager::BuildResult loaded = DataManager::Build(
        cache.Path().string(), std::make_shared<CdnByteReader>(TableScrambler::kDefaultKey));
    ASSERT_TRUE(loaded.root) << loaded.error;
    EXPECT_EQ(loaded.root->DataVersion().Version(), reply->Version);
    for (const TableBytes& table : loaded.root->GetDataStrings()) {
        // DataVersion is left out of the byte comparison; its version is compared with the reply
        // just above.
        if (table.name != "DataVersion") {
            EXPECT_EQ(table.bytes, ReadPlainTable(table.name)) << table.name;
        }
    }
    CdnByteReader reader(TableScrambler::kDefaultKey);
    EXPECT_EQ(reader.LoadData(cache.Path().string(), "LocalizeData").bytes, ReadPlainTable("LocalizeData"));
}

TEST(ContentTree, OnlyExactVersionAndFileNamesAreServed) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    const std::string version = server.Server().Content().Version();
    const std::string chapter = Md5::Hex("ChapterData");
    // Shows first that this version and hash are served, so the 404s below come from what each
    // path changes.
    ASSERT_TRUE(server.Http().Get("/Data/" + version + "/" + chapter)->status == 200);

    // Covers a wrong version, an unknown table, a hash cut from 32 to 31 characters, a table name
    // that is not hashed, and paths leading out of the version folder, one of them
    // percent-encoded.
    for (const std::string& path : std::vector<std::string>{
             "/Data/000000000000/" + chapter,
             "/Data/" + version + "/" + Md5::Hex("NoSuchData"),
             "/Data/" + version + "/" + chapter.substr(0, 31),
             "/Data/" + version + "/ChapterData",
             "/Data/" + version + "/../accounts.db",
             "/Data/" + version + "/%2e%2e%2faccounts.db",
             std::string("/accounts.db"),
         }) {
        const auto got = server.Http().Get(path);
        ASSERT_TRUE(got) << path;
        EXPECT_EQ(got->status, 404) << path;
    }
}

TEST(ContentTree, InlineBundleHoldsEveryTableInTableOrderWithTheVersionLast) {
    TestServer server({.inlineTables = true});
    ASSERT_TRUE(server.Started()) << server.Error();
    const auto reply = server.Send<ReplyPackets::DataVersionResult>(RequestPackets::DataVersion{});
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);

    // Built straight from the plain tables, without the server, to give the expected names, order
    // and bytes.
    const DataManager::BuildResult plain = DataManager::Build((TestServer::ContentDir() / "tables").string(),
                                                              std::make_shared<ClientDataByteReader>());
    ASSERT_TRUE(plain.root) << plain.error;
    const std::vector<TableBytes> expected = plain.root->GetDataStrings();
    // Must be fatal, because the loop indexes both lists by the same i. That shared index is also
    // what checks the order.
    ASSERT_EQ(reply->DataBytes.size(), expected.size());
    std::vector<TableBytes> bundle;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, bytes] = reply->DataBytes[i];
        EXPECT_EQ(name, expected[i].name);
        bundle.push_back({name, std::string(bytes.begin(), bytes.end())});
        if (name != "DataVersion") {
            EXPECT_EQ(bundle.back().bytes, expected[i].bytes) << name;
        }
    }
    EXPECT_EQ(bundle.back().name, "DataVersion");

    // Finally the bundle is turned into JSON and loaded as one document, which shows that the
    // inline form is complete enough to build all tables from.
    const DataManager::BuildResult loaded =
        DataManager::Build(InlineBundle::ToJson(bundle), std::make_shared<ClientDataManagerReader>());
    ASSERT_TRUE(loaded.root) << loaded.error;
    EXPECT_EQ(loaded.root->DataVersion().Version(), reply->Version);
}

}  // namespace
}  // namespace tqv::server::test
