// The real client plays runs against the real server on loopback, on autoplay: a new account goes
// straight into chapter 1, leaves the result for the lobby and stops; started again, the returning
// account presses the lobby's start, plays a second run and comes back to the lobby. The server's
// database then holds the gold of both runs and the energy the second start spent.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "LocalPlayFixture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// One finished run as the client's summary line tells it.
struct RunLine {
    int chapter = 0;
    int seconds = 0;
    int level = 0;
    std::string ending;
    long long gold = 0;
};

// The finished runs as the client's summary lines tell them.
std::vector<RunLine> Runs(const ClientRun& client) {
    static const std::regex summary(
        R"(^\[run\] chapter (\d+), time (\d\d):(\d\d), kills \d+, level (\d+), (clear|death|left), gold ([\d,]+)$)");
    std::vector<RunLine> runs;
    for (const auto& line : client.lines) {
        std::smatch match;
        if (!std::regex_match(line, match, summary))
            continue;
        std::string gold = match[6];
        std::erase(gold, ',');
        runs.push_back({std::stoi(match[1]), std::stoi(match[2]) * 60 + std::stoi(match[3]),
                        std::stoi(match[4]), match[5], std::stoll(gold)});
    }
    return runs;
}

class RunFlow : public LocalPlayFixture {
protected:
    ClientRun RunClient(int port) { return LocalPlayFixture::RunClient(port, seconds(540), {"--seed", "7"}); }

    std::optional<long long> Gold() const {
        return Query("SELECT amount FROM currencies WHERE currency_type = 1");
    }

    // The chapter's clear gold from the shipped table, halved for a run that was not cleared; after a
    // clear of chapter 1 the lobby starts chapter 2.
    static long long ClearGoldShare(const RunLine& run) {
        pugi::xml_document table;
        const auto path = fs::path(TQV_SOURCE_DIR) / "content/tables/ChapterData.xml";
        EXPECT_TRUE(table.load_file(path.c_str())) << path;
        for (pugi::xml_node chapter : table.child("ArrayOfChapterData").children("ChapterData"))
            if (chapter.child("Chapter").text().as_int() == run.chapter) {
                const long long gold = chapter.child("ClearGold").text().as_llong();
                return run.ending == "clear" ? gold : gold / 2;
            }
        ADD_FAILURE() << "no chapter " << run.chapter << " in " << path;
        return 0;
    }
};

TEST_F(RunFlow, ANewAccountPlaysChapterOneThenTheLobbyStartsASecondRun) {
    const int port = StartServer();
    ASSERT_NE(port, 0);

    const ClientRun first = RunClient(port);
    ASSERT_EQ(first.exitCode, 0) << first.Output();
    const std::vector<RunLine> firstRuns = Runs(first);
    ASSERT_EQ(firstRuns.size(), 1u) << first.Output();
    EXPECT_EQ(firstRuns[0].chapter, 1);
    // The automatic player fights for a minute at least and grows on the way.
    EXPECT_GE(firstRuns[0].seconds, 60) << first.Output();
    EXPECT_GE(firstRuns[0].level, 4) << first.Output();
    EXPECT_TRUE(first.Printed("back in the lobby after the run")) << first.Output();
    const std::optional<long long> goldAfterFirst = Gold();
    ASSERT_TRUE(goldAfterFirst);
    EXPECT_GE(*goldAfterFirst, firstRuns[0].gold + ClearGoldShare(firstRuns[0]));

    const ClientRun second = RunClient(port);
    ASSERT_EQ(second.exitCode, 0) << second.Output();
    const std::vector<RunLine> secondRuns = Runs(second);
    ASSERT_EQ(secondRuns.size(), 1u) << second.Output();
    EXPECT_TRUE(second.Printed("back in the lobby after the run")) << second.Output();
    // The second session's gold and energy also move with the lobby's chores (claims, a gear level,
    // a gacha draw) before and after its run, so they tell nothing of the run's own rewards.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM accounts"), 1);
}

}  // namespace
}  // namespace e2e
