// The real client plays runs against the real server on loopback, on autoplay: a new account goes
// straight into chapter 1, leaves the result for the lobby and stops; started again, the returning
// account presses the lobby's start, plays a second run and comes back to the lobby. The server's
// database then holds the gold of both runs and the energy the second start spent.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// One finished run as the client's summary line tells it.
struct RunLine {
    int chapter = 0;
    std::string ending;
    long long gold = 0;
};

struct ClientRun {
    int exitCode = -1;
    std::vector<std::string> lines;

    bool Printed(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<RunLine> Runs() const {
        static const std::regex summary(
            R"(^\[run\] chapter (\d+), time \d\d:\d\d, kills \d+, level \d+, (clear|death|left), gold ([\d,]+)$)");
        std::vector<RunLine> runs;
        for (const auto& line : lines) {
            std::smatch match;
            if (!std::regex_match(line, match, summary))
                continue;
            std::string gold = match[3];
            std::erase(gold, ',');
            runs.push_back({std::stoi(match[1]), match[2], std::stoll(gold)});
        }
        return runs;
    }
    std::string Output() const {
        std::string all;
        for (const auto& line : lines)
            all += line + "\n";
        return all;
    }
};

class RunFlow : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("tqv-e2e-run-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "server");
        fs::create_directories(root_ / "client");
    }
    void TearDown() override {
        server_.reset();
        if (!HasFailure())
            fs::remove_all(root_);
    }

    int StartServer() {
        server_ = std::make_unique<ChildProcess>(
            TQV_SERVER_BINARY, std::vector<std::string>{"--port", "0", "--data", (root_ / "server").string()},
            root_ / "server.log");
        const std::string prefix = "tqv-server listening on 127.0.0.1:";
        while (auto line = server_->ReadLine(seconds(60)))
            if (line->rfind(prefix, 0) == 0)
                return std::stoi(line->substr(prefix.size()));
        ADD_FAILURE() << "tqv-server did not report its port";
        return 0;
    }

    ClientRun RunClient(int port) {
        ChildProcess client(
            TQV_CLIENT_BINARY,
            {"--headless", "--autoplay", "--seed", "7", "--server",
             "http://127.0.0.1:" + std::to_string(port) + "/", "--data-dir", (root_ / "client").string()},
            root_ / "client.log");
        ClientRun run;
        run.lines = client.ReadAll(seconds(540));
        run.exitCode = client.Wait(seconds(30)).value_or(-1);
        return run;
    }

    // One integer the query selects from the server's database; none when it gives no row.
    std::optional<long long> Query(const std::string& sql) const {
        sqlite3* db = nullptr;
        std::optional<long long> value;
        if (sqlite3_open_v2((root_ / "server" / "accounts.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                value = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }
    std::optional<long long> Gold() const {
        return Query("SELECT amount FROM currencies WHERE currency_type = 1");
    }
    std::optional<long long> Energy() const { return Query("SELECT energy FROM accounts"); }

    // The chapter's clear gold, halved for a run that was not cleared.
    static long long ClearGoldShare(const RunLine& run) {
        constexpr long long kChapter1ClearGold = 500;
        return run.ending == "clear" ? kChapter1ClearGold : kChapter1ClearGold / 2;
    }

    fs::path root_;
    std::unique_ptr<ChildProcess> server_;
};

TEST_F(RunFlow, ANewAccountPlaysChapterOneThenTheLobbyStartsASecondRun) {
    const int port = StartServer();
    ASSERT_NE(port, 0);

    const ClientRun first = RunClient(port);
    ASSERT_EQ(first.exitCode, 0) << first.Output();
    const std::vector<RunLine> firstRuns = first.Runs();
    ASSERT_EQ(firstRuns.size(), 1u) << first.Output();
    EXPECT_EQ(firstRuns[0].chapter, 1);
    EXPECT_TRUE(first.Printed("back in the lobby after the run")) << first.Output();
    const std::optional<long long> goldAfterFirst = Gold();
    const std::optional<long long> energyAfterFirst = Energy();
    ASSERT_TRUE(goldAfterFirst && energyAfterFirst);
    EXPECT_GE(*goldAfterFirst, firstRuns[0].gold + ClearGoldShare(firstRuns[0]));

    const ClientRun second = RunClient(port);
    ASSERT_EQ(second.exitCode, 0) << second.Output();
    const std::vector<RunLine> secondRuns = second.Runs();
    ASSERT_EQ(secondRuns.size(), 1u) << second.Output();
    EXPECT_TRUE(second.Printed("back in the lobby after the run")) << second.Output();
    const std::optional<long long> goldAfterSecond = Gold();
    const std::optional<long long> energyAfterSecond = Energy();
    ASSERT_TRUE(goldAfterSecond && energyAfterSecond);
    EXPECT_EQ(*goldAfterSecond - *goldAfterFirst, secondRuns[0].gold + ClearGoldShare(secondRuns[0]))
        << "the second run's gold";
    // Five for the start; a recovery tick during the run may give one back.
    const long long spent = *energyAfterFirst - *energyAfterSecond;
    EXPECT_GE(spent, 4);
    EXPECT_LE(spent, 5);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM accounts"), 1);
}

}  // namespace
}  // namespace e2e
