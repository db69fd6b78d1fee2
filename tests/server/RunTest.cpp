/*
 * Plays runs against a test server and checks what it charges, records and pays. A test signs in
 * for a token, starts a chapter, which spends energy and opens the run, then ends it with a report
 * whose claims the server cuts to what the chapter allows. The order matters: an end or a revival
 * without a started run is refused. Many expected amounts come from the server's own tables, while
 * others, such as the 30 energy of a new account, are written out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestServer.h"
#include "data/DataManager.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameRevivalByStoneResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameRevivalByStone.h"
#include "packets/RequestPackets/GameStart.h"

namespace tqv::server::test {
namespace {

// GoogleTest builds a new fixture for each TEST_F, so each test has its own server object and
// several can sign in as "runner".
class Run : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    const DataManager& Tables() { return server.Server().Content().Tables(); }

    std::unique_ptr<ReplyPackets::GameStartResult> Start(const std::string& token, int chapter) {
        RequestPackets::GameStart start;
        start.Chapter = chapter;
        return server.Send<ReplyPackets::GameStartResult>(start, token);
    }

    // Sends the claims unchanged, so a test can report times and gold that the server has to cut
    // down. The gold travels as the only reward entry.
    std::unique_ptr<ReplyPackets::GameEndResult> End(const std::string& token, int chapter, bool clear,
                                                     float minutes, std::int64_t gold,
                                                     std::int64_t kills = 0) {
        RequestPackets::GameEnd end;
        end.Chapter = chapter;
        end.IsClear = clear;
        end.Minutes = minutes;
        end.MonsterKill = kills;
        end.Rewards = {{CurrencyType::Gold, gold}};
        return server.Send<ReplyPackets::GameEndResult>(end, token);
    }

    // The latest moment any event of the chapter's timeline ends, in minutes.
    float TimelineMinutes(int chapterId) {
        const ChapterData* chapter = Tables().Chapter().GetByDataId(chapterId);
        const GameData* game = Tables().Game().Find(chapter->GameDataId);
        float seconds = 0;
        for (const SequenceData& row : Tables().ChapterSequence().All()) {
            if (row.SequenceKey == game->SequenceKey) {
                // Compares ends, not starts: a row at 60 s lasting 60 s ends at 120 s, after one
                // at 100 s lasting 10 s, and the result is 2.0 minutes.
                seconds = std::max(seconds, row.EventTime + row.Duration);
            }
        }
        return seconds / 60;
    }

    TestServer server;
};

TEST_F(Run, StartCostsEnergyAndIsRefusedWhenShort) {
    const std::string token = server.TokenOf("runner");
    const int cost = Tables().Setting().MainChapterPlayEnergy();
    const int period = Tables().Setting().EnergyRecoveryMinutes();
    // The loop rests on this cost: 30 energy falls through 25, 20, 15, 10 and 5 to 0 in six
    // starts, and the seventh is refused.
    ASSERT_EQ(cost, 5);
    const DateTime firstStart = server.Now();
    for (int energy = 30 - cost; energy >= 0; energy -= cost) {
        const auto started = Start(token, 1);
        ASSERT_TRUE(started);
        ASSERT_EQ(started->ReplyCode, ReplyCode::Success);
        EXPECT_EQ(started->Energy, energy);
        // Recovery starts when the energy first drops below the cap, and keeps counting from there.
        EXPECT_EQ(started->LastEnergyUpdatedAt, firstStart);
    }
    EXPECT_EQ(Start(token, 1)->ReplyCode, ReplyCode::FailedNotEnoughCondition);

    // Stops one minute short of five periods: with a period of 10 that is 10 * 4 + 9 = 49 minutes,
    // enough for 4 energy where 5 are needed. The next minute brings the fifth.
    server.Advance(std::chrono::minutes(period * (cost - 1) + period - 1));
    EXPECT_EQ(Start(token, 1)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    server.Advance(std::chrono::minutes(1));
    const auto started = Start(token, 1);
    ASSERT_EQ(started->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(started->Energy, 0);
    // The update time has moved on by the recovered periods, counted from the first start, so the
    // refused starts did not reset it.
    EXPECT_EQ(started->LastEnergyUpdatedAt, firstStart + std::chrono::minutes(period * cost));
}

TEST_F(Run, StartNeedsAnExistingOpenChapter) {
    const std::string token = server.TokenOf("runner");
    // Chapter 999 has no data, while chapter 2 exists but is still closed, hence the two different
    // codes.
    EXPECT_EQ(Start(token, 999)->ReplyCode, ReplyCode::FailedNoData);
    EXPECT_EQ(Start(token, 2)->ReplyCode, ReplyCode::FailedNotUnlockContent);
    // A refused start costs nothing.
    EXPECT_EQ(Start(token, 1)->Energy, 25);
}

TEST_F(Run, EndClampsTheReportToWhatTheChapterAllows) {
    const ChapterData& chapter = *Tables().Chapter().GetByDataId(1);
    const float timeline = TimelineMinutes(1);
    // The clear claimed at 2.0 minutes counts as too early only if the timeline is longer than
    // that.
    ASSERT_GT(timeline, 2.0f);
    // A clear claimed too early is stored as a loss and pays half of ClearGold. A trillion gold at
    // 2.0 minutes is cut to 4000, and negative gold counts as 0. NaN minutes become 0, and the 900
    // gold reported with them is lost too, leaving only the half of ClearGold.
    const struct {
        const char* name;
        bool clear;
        float minutes;
        std::int64_t gold;
        bool expectClear;
        float expectMinutes;
        std::int64_t expectGold;
    } cases[] = {
        {"honest clear", true, timeline, 1500, true, timeline, 1500 + chapter.ClearGold},
        {"too long", true, timeline * 10, 0, true, timeline, chapter.ClearGold},
        {"clear before the end", true, 2.0f, 0, false, 2.0f, chapter.ClearGold / 2},
        {"gold beyond the pickups", false, 2.0f, 1'000'000'000'000, false, 2.0f,
         4000 + chapter.ClearGold / 2},
        {"negative gold", false, 2.0f, -500, false, 2.0f, chapter.ClearGold / 2},
        {"time that is no number", false, std::numeric_limits<float>::quiet_NaN(), 900, false, 0.0f,
         chapter.ClearGold / 2},
    };
    int account = 0;
    for (const auto& c : cases) {
        // Each case gets its own account, so the best time, exp and level checked below come from
        // this one run.
        const std::string signIn = "case-" + std::to_string(account++);
        const auto login = server.Login(signIn);
        const std::string token = login->PlayerSpec->GameApiJwtToken;
        std::int64_t goldBefore = 0;
        for (const auto& record : *login->PlayerCurrencyDataRecords) {
            if (record.CurrencyType == CurrencyType::Gold) {
                goldBefore = record.Amount;
            }
        }
        ASSERT_EQ(Start(token, 1)->ReplyCode, ReplyCode::Success) << c.name;
        const auto ended = End(token, 1, c.clear, c.minutes, c.gold);
        ASSERT_TRUE(ended) << c.name;
        ASSERT_EQ(ended->ReplyCode, ReplyCode::Success) << c.name;
        ASSERT_TRUE(ended->PlayerClearFieldDataRecord) << c.name;
        EXPECT_EQ(ended->PlayerClearFieldDataRecord->IsClear, c.expectClear) << c.name;
        EXPECT_FLOAT_EQ(ended->PlayerClearFieldDataRecord->BestMinutes, c.expectMinutes) << c.name;
        EXPECT_EQ(ended->PlayerClearFieldDataRecord->DataId, 1) << c.name;
        ASSERT_EQ(ended->PlayerCurrencyDataRecords->size(), 1u) << c.name;
        EXPECT_EQ(ended->PlayerCurrencyDataRecords->front().CurrencyType, CurrencyType::Gold) << c.name;
        // The reply carries the gold gained by this run, not the new balance, so the login below
        // is compared with goldBefore added.
        EXPECT_EQ(ended->PlayerCurrencyDataRecords->front().Amount, c.expectGold) << c.name;
        const std::int64_t exp = c.expectClear ? chapter.ClearExp : chapter.ClearExp / 2;
        EXPECT_EQ(ended->Exp, exp) << c.name;
        EXPECT_EQ(ended->Level, Tables().AccountLevel().GetByExp(exp)->Level) << c.name;

        // The gold is added to the balance, and the next login shows the sum.
        const auto again = server.Login(signIn);
        for (const auto& record : *again->PlayerCurrencyDataRecords) {
            if (record.CurrencyType == CurrencyType::Gold) {
                EXPECT_EQ(record.Amount, goldBefore + c.expectGold) << c.name;
            }
        }
        EXPECT_EQ(again->PlayerSpec->Exp, exp) << c.name;
    }
}

TEST_F(Run, ClearOpensTheNextChapterAndTheBestTimeOnlyGrows) {
    const std::string token = server.TokenOf("runner");
    const float timeline = TimelineMinutes(1);
    ASSERT_EQ(Start(token, 1)->ReplyCode, ReplyCode::Success);
    ASSERT_EQ(End(token, 1, true, timeline, 0)->ReplyCode, ReplyCode::Success);
    ASSERT_EQ(Start(token, 1)->ReplyCode, ReplyCode::Success);
    // A loss at 1.0 minute after the clear must leave IsClear set and the best time at the full
    // timeline: the stored record keeps the better of the two runs.
    const auto died = End(token, 1, false, 1.0f, 0);
    EXPECT_TRUE(died->PlayerClearFieldDataRecord->IsClear);
    EXPECT_FLOAT_EQ(died->PlayerClearFieldDataRecord->BestMinutes, timeline);
    EXPECT_EQ(Start(token, 2)->ReplyCode, ReplyCode::Success);
}

TEST_F(Run, OnlyAStartedRunCanEndAndOnlyOnce) {
    const std::string token = server.TokenOf("runner");
    EXPECT_EQ(End(token, 1, false, 1.0f, 100)->ReplyCode, ReplyCode::FailedInvalid);
    ASSERT_EQ(Start(token, 1)->ReplyCode, ReplyCode::Success);
    // A report for the wrong chapter is refused without closing the run, as the right one still
    // succeeds after it. Repeating that one fails, so a run pays once.
    EXPECT_EQ(End(token, 2, false, 1.0f, 100)->ReplyCode, ReplyCode::FailedInvalid);
    EXPECT_EQ(End(token, 1, false, 1.0f, 100)->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(End(token, 1, false, 1.0f, 100)->ReplyCode, ReplyCode::FailedInvalid);
}

TEST_F(Run, RevivalCostsOneStoneInsideARun) {
    const auto login = server.Login("runner");
    const std::string token = login->PlayerSpec->GameApiJwtToken;
    std::int64_t stones = 0;
    for (const auto& record : *login->PlayerCurrencyDataRecords) {
        if (record.CurrencyType == CurrencyType::RevivalStone) {
            stones = record.Amount;
        }
    }
    ASSERT_GE(stones, 1);
    RequestPackets::GameRevivalByStone revive;
    revive.Count = 1;
    // No run is open yet. The loop below begins at stones - 1, which also shows that neither this
    // refusal nor the one for a count of 5 took a stone.
    EXPECT_EQ(server.Send<ReplyPackets::GameRevivalByStoneResult>(revive, token)->ReplyCode,
              ReplyCode::FailedInvalid);

    ASSERT_EQ(Start(token, 1)->ReplyCode, ReplyCode::Success);
    RequestPackets::GameRevivalByStone many;
    many.Count = 5;
    EXPECT_EQ(server.Send<ReplyPackets::GameRevivalByStoneResult>(many, token)->ReplyCode,
              ReplyCode::FailedInvalid);
    // One run accepts as many revivals as there are stones: with 3, the replies show 2, 1 and 0,
    // and the next is refused. Amount here is the balance left, unlike the gain in GameEndResult.
    for (std::int64_t left = stones - 1; left >= 0; --left) {
        const auto revived = server.Send<ReplyPackets::GameRevivalByStoneResult>(revive, token);
        ASSERT_EQ(revived->ReplyCode, ReplyCode::Success);
        EXPECT_EQ(revived->PlayerCurrencyDataRecord->CurrencyType, CurrencyType::RevivalStone);
        EXPECT_EQ(revived->PlayerCurrencyDataRecord->Amount, left);
    }
    EXPECT_EQ(server.Send<ReplyPackets::GameRevivalByStoneResult>(revive, token)->ReplyCode,
              ReplyCode::FailedNotEnoughCurrency);
}

}  // namespace
}  // namespace tqv::server::test
