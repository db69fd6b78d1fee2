// The shipped sample data set read from plain files, from a scrambled content tree served over
// HTTP on the loopback, and from an inline bundle: all three give the same tables.
#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

#include "data/CdnByteReader.h"
#include "data/ClientDataByteReader.h"
#include "data/DataInitializer.h"
#include "data/DataManager.h"
#include "data/LocalizeData.h"
#include "data/SkillLevelData.h"
#include "data/TableDocument.h"
#include "data/TableFiles.h"
#include "data/TableScrambler.h"
#include "support/ScratchFolder.h"

namespace tqv {
namespace {

const std::string kSampleFolder = std::string(TQV_SOURCE_DIR) + "/content/tables";

// Every table of the root rewritten by the writer, by record class name.
std::map<std::string, std::string> WrittenTables(const DataManager& root) {
    // Keyed by the name the manager reports with its bytes, which is also the name the HTTP test
    // publishes the table under.
    std::map<std::string, std::string> written;
    root.VisitTables(
        [&](const auto& manager) { written[manager.GetBytes().name] = TableDocument::Write(manager.All()); });
    return written;
}

// Row by row, field by field, in document order.
void ExpectSameTables(const DataManager& expected, const DataManager& actual) {
    EXPECT_EQ(expected.DataVersion().Version(), actual.DataVersion().Version());
    // The actual side goes through text because a visitor sees one manager type at a time; the
    // name then pairs a table with its counterpart in the other root.
    const auto actualTables = WrittenTables(actual);
    int compared = 0;
    expected.VisitTables([&](const auto& manager) {
        using Row = typename std::decay_t<decltype(manager)>::Row;
        const std::string name = manager.GetBytes().name;
        // at() throws when the actual root lacks the table, so a missing table fails the test
        // instead of comparing as empty.
        const auto rows = TableDocument::Read<Row>(actualTables.at(name));
        EXPECT_TRUE(std::ranges::equal(manager.All(), rows)) << name;
        ++compared;
    });
    // Without the count, a visit that skipped tables would still pass. The number has to change
    // when a table joins or leaves VisitTables.
    EXPECT_EQ(compared, 51);
}

// Serves the files below one folder on the loopback for as long as the object lives.
class ContentServer {
public:
    explicit ContentServer(std::filesystem::path root) : root_(std::move(root)) {
        // The capture leaves out the leading slash. With it, the path would count as absolute and
        // joining it would replace root_.
        server_.Get(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            // An empty read is answered with 404, so a published file needs at least one byte to
            // be found.
            const std::string bytes = test::ReadFile(root_ / request.matches[1].str());
            if (bytes.empty()) {
                response.status = 404;
                return;
            }
            response.set_content(bytes, "application/octet-stream");
        });
        // Binding comes before the thread starts, so port_ is settled before anyone can read it
        // and the thread has a bound socket to listen on.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Construction ends once the server reports that it is running, so a test can fetch at
        // once without retrying.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~ContentServer() {
        // stop() makes listen_after_bind return and must come before join(), which would otherwise
        // wait forever. Destroying a thread that is still joinable would terminate the program.
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Port() const { return port_; }

private:
    std::filesystem::path root_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Plain GETs of the loopback content server.
class LoopbackFetcher : public IByteFetcher {
public:
    explicit LoopbackFetcher(int port) : client_("127.0.0.1", port) {}
    ByteReadResult Get(const std::string& url, double, std::size_t) override {
        const std::string path = url.substr(url.find('/', std::string("http://").size()));
        const auto reply = client_.Get(path);
        if (!reply || reply->status != 200)
            return ByteReadResult::Failed("no document at " + url);
        return ByteReadResult::Found(reply->body);
    }

private:
    httplib::Client client_;
};

class SampleDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::Reset();
        auto built = DataManager::Build(kSampleFolder, std::make_shared<ClientDataByteReader>());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use plain
        // without checking it.
        ASSERT_TRUE(built.root) << built.error;
        plain = built.root;
    }
    void TearDown() override { DataManager::Reset(); }

    std::shared_ptr<const DataManager> plain;
};

TEST_F(SampleDataTest, EveryTableHasRowsAndAVersion) {
    EXPECT_FALSE(plain->DataVersion().Version().empty());
    plain->VisitTables(
        [](const auto& manager) { EXPECT_FALSE(manager.All().empty()) << manager.GetBytes().name; });
}

TEST_F(SampleDataTest, TheWriterRoundTripsEveryTable) {
    plain->VisitTables([](const auto& manager) {
        using Row = typename std::decay_t<decltype(manager)>::Row;
        const std::string written = TableDocument::Write(manager.All());
        const auto rows = TableDocument::Read<Row>(written);
        EXPECT_TRUE(std::ranges::equal(manager.All(), rows)) << manager.GetBytes().name;
        // The second write must give the same text, so the writer's output is stable and not
        // merely equal once read.
        EXPECT_EQ(TableDocument::Write(rows), written) << manager.GetBytes().name;
    });
    const ByteReadResult localize = TableFiles::ReadWhole(kSampleFolder + "/LocalizeData.xml");
    ASSERT_TRUE(localize.ok);
    const auto texts = TableDocument::Read<LocalizeData>(localize.bytes);
    EXPECT_FALSE(texts.empty());
    EXPECT_EQ(TableDocument::Read<LocalizeData>(TableDocument::Write(texts)), texts);
}

TEST(SampleData, ShippedSkillDescriptionsHoldNoLiteralBackslashN) {
    const ByteReadResult document = TableFiles::ReadWhole(kSampleFolder + "/SkillLevelData.xml");
    ASSERT_TRUE(document.ok) << document.error;
    const auto rows = TableDocument::Read<SkillLevelData>(document.bytes);
    ASSERT_FALSE(rows.empty());
    for (const SkillLevelData& row : rows) {
        // The literal is two characters, a backslash and an n. The rows have already been through
        // the reader, so this checks what it leaves behind.
        EXPECT_EQ(row.Description.find("\\n"), std::string::npos) << "skill level " << row.Id;
    }
}

TEST_F(SampleDataTest, ScrambledContentTreeOverHttpGivesTheSameTables) {
    test::ScratchFolder content{"data"};
    test::ScratchFolder persistent{"data"};
    const std::string version = plain->DataVersion().Version();
    const std::filesystem::path versionFolder = content.Path() / "Data" / version;
    // Takes the bytes by value because the scrambler changes them in place. The file lands in
    // Data/<version>/ under the hash of its table name, where the loader looks for it.
    auto publish = [&](const std::string& name, std::string bytes) {
        TableScrambler::Apply(bytes, TableScrambler::kDefaultKey);
        test::WriteFile(versionFolder / CdnByteReader::GetMd5Hash(name), bytes);
    };
    for (const auto& [name, text] : WrittenTables(*plain)) {
        publish(name, text);
    }
    publish("DataVersion", plain->DataVersion().GetBytes().bytes);

    // Declared after the folder, so the server stops before the folder object it reads from is
    // destroyed.
    ContentServer server(content.Path());
    const DataLoadResult result = DataInitializer::FromVersion(
        version, server.Base(), persistent.Path(), std::make_shared<LoopbackFetcher>(server.Port()),
        TableScrambler::kDefaultKey);
    ASSERT_TRUE(result.ok) << result.error;
    ExpectSameTables(*plain, *DataManager::Instance());
}

TEST_F(SampleDataTest, InlineBundleGivesTheSameTables) {
    const DataLoadResult result = DataInitializer::FromInlineBundle(plain->GetDataStrings());
    ASSERT_TRUE(result.ok) << result.error;
    ExpectSameTables(*plain, *DataManager::Instance());
}

}  // namespace
}  // namespace tqv
