// Attendance days and milestones, chapter first rewards, level-up rewards, tutorials, content
// unlocks and names, through real frames; each claim is kept and refused the second time.
#include <gtest/gtest.h>

#include <algorithm>

#include "AccountHandlers.h"
#include "TestServer.h"
#include "packets/CheatReplyPackets/CheatAccountSetLevelResult.h"
#include "packets/CheatReplyPackets/CheatChapterClearResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAllZeroResult.h"
#include "packets/CheatReplyPackets/CheatLoginDaysResult.h"
#include "packets/CheatRequestPackets/CheatAccountSetExp.h"
#include "packets/CheatRequestPackets/CheatAccountSetLevel.h"
#include "packets/CheatRequestPackets/CheatChapterClear.h"
#include "packets/CheatRequestPackets/CheatCurrencyAllZero.h"
#include "packets/CheatRequestPackets/CheatLoginDays.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/NameChangeResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelUpRewardResult.h"
#include "packets/ReplyPackets/PlayerAttendancePointRewardResult.h"
#include "packets/ReplyPackets/PlayerAttendanceRewardResult.h"
#include "packets/ReplyPackets/PlayerChapterFirstRewardResult.h"
#include "packets/ReplyPackets/PlayerTutorialResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/NameChange.h"
#include "packets/RequestPackets/PlayerAccountLevelUpReward.h"
#include "packets/RequestPackets/PlayerAttendancePointReward.h"
#include "packets/RequestPackets/PlayerAttendanceReward.h"
#include "packets/RequestPackets/PlayerChapterFirstReward.h"
#include "packets/RequestPackets/PlayerTutorial.h"

namespace tqv::server::test {
namespace {

// Every test gets its own server and one signed-in account. Requests go out with the token, while
// most checks of what was kept sign in again as the same player and read the stored records.
class AttendanceFlagRules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.Error();
        // This token stays in use for the whole test, also after later sign-ins of the same
        // player.
        token = server.TokenOf("player");
    }

    // The tables the server itself works with, so expected ids and rewards follow the data instead
    // of being copied into the tests.
    const DataManager& Tables() { return server.Server().Content().Tables(); }

    // Sets the count outright, backwards as well as forwards, which lets a table of cases jump
    // from day 13 to day 0. The echoed value proves that the server took it.
    void SetLoginDays(int days) {
        CheatRequestPackets::CheatLoginDays cheat;
        cheat.LoginDays = days;
        ASSERT_EQ(server.Send<CheatReplyPackets::CheatLoginDaysResult>(cheat, token)->LoginDays, days);
    }

    ReplyCode Attend(int dataId) {
        RequestPackets::PlayerAttendanceReward request;
        request.DataId = dataId;
        return server.Send<ReplyPackets::PlayerAttendanceRewardResult>(request, token)->ReplyCode;
    }

    ReplyCode Milestone(int dataId) {
        RequestPackets::PlayerAttendancePointReward request;
        request.DataId = dataId;
        return server.Send<ReplyPackets::PlayerAttendancePointRewardResult>(request, token)->ReplyCode;
    }

    // Reads through a new login, so it sees what was stored and not what a reply claimed. The
    // records keep their order, so the values can be compared as a list. The login is held in a
    // variable because the loop runs over records inside it.
    std::vector<std::string> FlagValues(RewardFlagType type) {
        std::vector<std::string> values;
        const auto login = server.Login("player");
        for (const PlayerRewardFlagDataRecord& flag : *login->PlayerRewardFlagDataRecords) {
            if (flag.RewardFlagType == type) {
                values.push_back(flag.Value);
            }
        }
        return values;
    }

    // Every reward of the group, as the reply's records name them.
    std::vector<std::pair<DataType, std::int64_t>> GroupOf(int groupId) {
        std::vector<std::pair<DataType, std::int64_t>> rows;
        for (const RewardData* row : Tables().Reward().GetAllByGroupId(groupId)) {
            // A gear reward is reported with a count of 1 per record, whatever the amount in its
            // row; other types report their amount.
            rows.emplace_back(row->DataType, row->DataType == DataType::Gear ? 1 : row->Amount);
        }
        return rows;
    }

    // Brings the records of a reply into the same form as GroupOf, so that the two lists can be
    // compared directly, order included.
    static std::vector<std::pair<DataType, std::int64_t>> Granted(
        const std::vector<RewardDataRecord>& records) {
        std::vector<std::pair<DataType, std::int64_t>> rows;
        for (const RewardDataRecord& record : records) {
            rows.emplace_back(record.DataType, record.RewardCount);
        }
        return rows;
    }

    // Picks the values of one flag type. A reply without the list counts as one with no flags, so
    // callers need not check for it first.
    std::vector<std::string> Unlocked(const std::optional<std::vector<PlayerFlagDataRecord>>& flags,
                                      PlayerFlagType type) {
        std::vector<std::string> values;
        for (const PlayerFlagDataRecord& flag : flags.value_or(std::vector<PlayerFlagDataRecord>{})) {
            if (flag.Type == type) {
                values.push_back(flag.Value);
            }
        }
        return values;
    }

    TestServer server{{.dev = true}};
    std::string token;
};

TEST_F(AttendanceFlagRules, EachAttendanceDayOfTheCycleIsRewardedOnceWhenReached) {
    const AttendanceRewardDataManager& days = Tables().AttendanceReward();
    const int cycle = days.GetMaxDays();
    // With at least three days, the last day of the cycle is neither day one nor day two, so the
    // cases below name different rows.
    ASSERT_GE(cycle, 3);
    const int dayOne = days.GetDataByDay(1)->Id;
    const int dayTwo = days.GetDataByDay(2)->Id;

    // A new account is on its first login day.
    RequestPackets::PlayerAttendanceReward first;
    // Sent by hand and not through Attend, because the flag and the rewards of the reply are
    // checked as well as its code.
    first.DataId = dayOne;
    const auto claimed = server.Send<ReplyPackets::PlayerAttendanceRewardResult>(first, token);
    ASSERT_EQ(claimed->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(claimed->PlayerRewardFlagDataRecord->RewardFlagType, RewardFlagType::Attendance);
    EXPECT_EQ(claimed->PlayerRewardFlagDataRecord->DataId, dayOne);
    // The flag holds the login day as text, while DataId names the row. That is what lets the same
    // row be claimed again in a later cycle.
    EXPECT_EQ(claimed->PlayerRewardFlagDataRecord->Value, "1");
    EXPECT_EQ(Granted(*claimed->RewardDataRecords), GroupOf(days.GetDataByDay(1)->RewardDataGroupId));

    // The cases share one account and build on each other, so their order matters. If a cycle had
    // 7 days, login day 8 would be day one again: its flag would be "8", not "1", so the claim
    // succeeds, while day two would mean login day 9 and is not reached yet. The last case asks
    // for a row id that does not exist.
    struct Case {
        int loginDays;
        int dataId;
        ReplyCode code;
    } cases[] = {
        {1, dayOne, ReplyCode::FailedAlreadyExist},
        {1, dayTwo, ReplyCode::FailedNotEnoughCondition},
        {2, dayTwo, ReplyCode::Success},
        // The next cycle's first day is a day of its own.
        {cycle + 1, dayOne, ReplyCode::Success},
        {cycle + 1, dayTwo, ReplyCode::FailedNotEnoughCondition},
        // Before any login day, the cycle arithmetic names days before the first: none is reached.
        {0, dayTwo, ReplyCode::FailedNotEnoughCondition},
        {0, days.GetDataByDay(cycle)->Id, ReplyCode::FailedNotEnoughCondition},
        {2, 0, ReplyCode::FailedNoData},
    };
    for (const Case& c : cases) {
        SetLoginDays(c.loginDays);
        EXPECT_EQ(Attend(c.dataId), c.code) << "login days " << c.loginDays << ", row " << c.dataId;
    }
    // One flag for each successful claim, in the order they were made; the refused claims left
    // nothing behind.
    EXPECT_EQ(FlagValues(RewardFlagType::Attendance),
              (std::vector<std::string>{"1", "2", std::to_string(cycle + 1)}));
}

TEST_F(AttendanceFlagRules, AttendanceMilestonesOfTheCurrentTenDaysAreRewardedOnce) {
    const AttendancePointDataManager& points = Tables().AttendancePoint();
    const AttendancePointData* third = points.GetByDays(3);
    const AttendancePointData* tenth = points.GetByDays(10);
    ASSERT_TRUE(third && tenth);
    // Run in order on one account. A milestone belongs to the ten days the account is in: at login
    // day 9 the third day is still day 3, already taken, and day 10 still closes the first ten. At
    // login day 13 the same row means 10 + 3 = 13, which has no flag yet, so it is rewarded again.
    struct Case {
        int loginDays;
        int dataId;
        ReplyCode code;
    } cases[] = {
        {2, third->Id, ReplyCode::FailedNotEnoughCondition},
        {3, third->Id, ReplyCode::Success},
        {9, third->Id, ReplyCode::FailedAlreadyExist},
        {9, tenth->Id, ReplyCode::FailedNotEnoughCondition},
        {10, tenth->Id, ReplyCode::Success},
        // Day 13 is the third day of the next ten: a milestone of its own.
        {13, third->Id, ReplyCode::Success},
        {0, third->Id, ReplyCode::FailedNotEnoughCondition},
        {13, 999999, ReplyCode::FailedNoData},
    };
    for (const Case& c : cases) {
        SetLoginDays(c.loginDays);
        EXPECT_EQ(Milestone(c.dataId), c.code) << "login days " << c.loginDays << ", row " << c.dataId;
    }
    // The flags hold the absolute login days, which is why the third-day row appears as both "3"
    // and "13".
    EXPECT_EQ(FlagValues(RewardFlagType::AttendancePoint), (std::vector<std::string>{"3", "10", "13"}));
}

TEST_F(AttendanceFlagRules, ChapterFirstRewardsNeedTheirGoalAndAreKeptWithTheChapter) {
    const ChapterData& chapter = *Tables().Chapter().GetByChapter(1);
    const auto goals = Tables().ChapterFirstReward().GetAllByGroupId(chapter.ChapterFirstRewardGroupId);
    // Finds the first survival goal of at most 120 seconds, or the first one above it. The game
    // below lasts two minutes, exactly 120 seconds, so the one is reached and the other is not.
    // The result of the search is dereferenced at once, so the chapter's group must hold a goal of
    // both kinds.
    const auto timeGoal = [&](bool within) {
        return *std::ranges::find_if(goals, [&](const ChapterFirstRewardData* goal) {
            return goal->ChapterFirstRewardType == ChapterFirstRewardType::EventTimeSecond &&
                   (goal->RewardValue <= 120) == within;
        });
    };
    const auto clearGoal = *std::ranges::find_if(goals, [](const ChapterFirstRewardData* goal) {
        return goal->ChapterFirstRewardType == ChapterFirstRewardType::Clear;
    });
    // Goals that exist but belong to chapter 2. Claiming one for chapter 1 has to be answered as
    // unknown data, not as a goal still to be reached.
    const auto otherGroup = Tables().ChapterFirstReward().GetAllByGroupId(
        Tables().Chapter().GetByChapter(2)->ChapterFirstRewardGroupId);
    // Returns the whole reply, since the first successful claim is also checked for its record and
    // rewards.
    const auto claim = [&](int chapterId, int goalId) {
        RequestPackets::PlayerChapterFirstReward request;
        request.Chapter = chapterId;
        request.ChapterFirstRewardDataId = goalId;
        return server.Send<ReplyPackets::PlayerChapterFirstRewardResult>(request, token);
    };
    // The goal exists and only the condition is missing, so the answer differs from the one for a
    // wrong chapter or a foreign goal.
    EXPECT_EQ(claim(chapter.Id, timeGoal(true)->Id)->ReplyCode, ReplyCode::FailedNotEnoughCondition)
        << "the chapter was never played";

    // Two minutes survived, not cleared.
    RequestPackets::GameStart start;
    // The run is started before it is ended, as in a real game.
    start.Chapter = chapter.Id;
    ASSERT_EQ(server.Send<ReplyPackets::GameStartResult>(start, token)->ReplyCode, ReplyCode::Success);
    RequestPackets::GameEnd end;
    end.Chapter = chapter.Id;
    end.Minutes = 2;
    ASSERT_EQ(server.Send<ReplyPackets::GameEndResult>(end, token)->ReplyCode, ReplyCode::Success);

    const auto first = claim(chapter.Id, timeGoal(true)->Id);
    ASSERT_EQ(first->ReplyCode, ReplyCode::Success);
    // The claim is remembered in the chapter's own record and not as a reward flag, so the record
    // comes back with the goal's id in it.
    EXPECT_EQ(first->PlayerClearFieldDataRecord->FirstRewardDataIds,
              std::vector<std::int32_t>{timeGoal(true)->Id});
    EXPECT_EQ(Granted(*first->RewardDataRecords), GroupOf(timeGoal(true)->RewardGroupId));
    EXPECT_EQ(claim(chapter.Id, timeGoal(true)->Id)->ReplyCode, ReplyCode::FailedAlreadyExist);
    EXPECT_EQ(claim(chapter.Id, timeGoal(false)->Id)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    // Surviving two minutes does not count as clearing, so this goal stays closed until the cheat
    // below.
    EXPECT_EQ(claim(chapter.Id, clearGoal->Id)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    EXPECT_EQ(claim(chapter.Id, otherGroup.front()->Id)->ReplyCode, ReplyCode::FailedNoData);
    EXPECT_EQ(claim(0, clearGoal->Id)->ReplyCode, ReplyCode::FailedNoData);

    // Clearing rewrites the chapter's record, which could lose the list of rewards already taken;
    // the check after it guards that list.
    CheatRequestPackets::CheatChapterClear clear;
    clear.Chapter = chapter.Id;
    const auto cleared = server.Send<CheatReplyPackets::CheatChapterClearResult>(clear, token);
    ASSERT_EQ(cleared->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(cleared->PlayerClearFieldDataRecords->front().FirstRewardDataIds,
              std::vector<std::int32_t>{timeGoal(true)->Id})
        << "a record sent again keeps the rewards taken";
    // The same claim that was refused before now succeeds, since only the clear was missing.
    EXPECT_EQ(claim(chapter.Id, clearGoal->Id)->ReplyCode, ReplyCode::Success);

    const auto login = server.Login("player");
    const PlayerClearFieldDataRecord& field = login->PlayerClearFieldDataRecords->front();
    EXPECT_EQ(field.DataId, chapter.Id);
    // The ids stand in the order they were claimed: the time goal first, then the clear goal.
    EXPECT_EQ(field.FirstRewardDataIds, (std::vector<std::int32_t>{timeGoal(true)->Id, clearGoal->Id}));
}

TEST_F(AttendanceFlagRules, LevelUpRewardsEachLevelReachedOnceAndOpensItsContents) {
    CheatRequestPackets::CheatAccountSetLevel level;
    // Goes from the first level straight to 3, so level 2 is passed without a reply of its own.
    // Its contents and rewards have to be made up for together with those of level 3.
    level.Level = 3;
    const auto raised = server.Send<CheatReplyPackets::CheatAccountSetLevelResult>(level, token);
    ASSERT_EQ(raised->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(raised->Level, 3);
    // Raising the level also sets the experience to the amount at which that level starts, so the
    // two cannot contradict each other.
    EXPECT_EQ(raised->Exp, Tables().AccountLevel().GetByLevel(3)->Exp);
    // Only what the level newly opened comes with the reply.
    std::vector<std::string> opened;
    // The expected names are gathered in table order, because the comparison below is by order as
    // well. Contents of level 1 are left out: they were open before the cheat.
    for (const ContentUnlockData& row : Tables().ContentUnlock().All()) {
        if (row.AccountLevel == 2 || row.AccountLevel == 3) {
            opened.push_back(std::string(EnumName(row.ContentType)));
        }
    }
    EXPECT_EQ(Unlocked(raised->PlayerFlagDataRecords, PlayerFlagType::ContentUnlock), opened);

    const auto rewarded = server.Send<ReplyPackets::PlayerAccountLevelUpRewardResult>(
        RequestPackets::PlayerAccountLevelUpReward{}, token);
    ASSERT_EQ(rewarded->ReplyCode, ReplyCode::Success);
    // One request pays for all levels reached and not yet rewarded, lowest first: the rows of
    // level 2, then those of level 3.
    std::vector<std::pair<DataType, std::int64_t>> expected =
        GroupOf(Tables().AccountLevel().GetByLevel(2)->RewardGroupId);
    for (const auto& row : GroupOf(Tables().AccountLevel().GetByLevel(3)->RewardGroupId)) {
        expected.push_back(row);
    }
    // Without this, two empty lists would compare equal and the test would prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Granted(*rewarded->RewardDataRecords), expected);
    // Asking again brings an empty list of rewards, as every level reached already has its flag.
    EXPECT_TRUE(server
                    .Send<ReplyPackets::PlayerAccountLevelUpRewardResult>(
                        RequestPackets::PlayerAccountLevelUpReward{}, token)
                    ->RewardDataRecords->empty());
    EXPECT_EQ(FlagValues(RewardFlagType::AccountLevelUpReward), (std::vector<std::string>{"2", "3"}));

    // The experience cheat answers like the level cheat; unknown levels and negative experience are refused.
    CheatRequestPackets::CheatAccountSetExp exp;
    // One point above the start of level 4, so the level has to be found from a value between two
    // rows and not by an exact match.
    exp.Exp = Tables().AccountLevel().GetByLevel(4)->Exp + 1;
    const auto byExp = server.Send<CheatReplyPackets::CheatAccountSetLevelResult>(exp, token);
    EXPECT_EQ(byExp->Level, 4);
    exp.Exp = -1;
    EXPECT_EQ(server.Send<CheatReplyPackets::CheatAccountSetLevelResult>(exp, token)->ReplyCode,
              ReplyCode::FailedInvalid);
    // There is no row for level 0, so it is answered as missing data, while the negative
    // experience above is an invalid value.
    level.Level = 0;
    EXPECT_EQ(server.Send<CheatReplyPackets::CheatAccountSetLevelResult>(level, token)->ReplyCode,
              ReplyCode::FailedNoData);
    // Neither refused cheat may have touched the account, so it is still at the level reached by
    // experience.
    EXPECT_EQ(server.Login("player")->PlayerSpec->Level, 4);
}

TEST_F(AttendanceFlagRules, FinishedTutorialsAndOpenedContentsAreKeptOnce) {
    // Kept until the end of the test, where its content flags are compared with those of a later
    // login.
    const auto login = server.Login("player");
    EXPECT_TRUE(Unlocked(login->PlayerFlagDataRecords, PlayerFlagType::Tutorial).empty());
    RequestPackets::PlayerTutorial tutorial;
    tutorial.TutorialType = TutorialType::Shop;
    const auto done = server.Send<ReplyPackets::PlayerTutorialResult>(tutorial, token);
    ASSERT_EQ(done->ReplyCode, ReplyCode::Success);
    // The flag stores the name of the tutorial as text, not its number.
    EXPECT_EQ(Unlocked(done->PlayerFlagDataRecords, PlayerFlagType::Tutorial),
              std::vector<std::string>{"Shop"});
    // Finishing the same tutorial twice is not an error. The complete lists are compared, so a
    // second flag or a changed record would show.
    const auto again = server.Send<ReplyPackets::PlayerTutorialResult>(tutorial, token);
    EXPECT_EQ(again->PlayerFlagDataRecords, done->PlayerFlagDataRecords) << "the same flag, not a second one";
    tutorial.TutorialType = TutorialType::None;
    EXPECT_EQ(server.Send<ReplyPackets::PlayerTutorialResult>(tutorial, token)->ReplyCode,
              ReplyCode::FailedInvalidType);
    // A number outside the known values can arrive in a request. It has to be refused like None,
    // before it is turned into a stored name.
    tutorial.TutorialType = static_cast<TutorialType>(77);
    EXPECT_EQ(server.Send<ReplyPackets::PlayerTutorialResult>(tutorial, token)->ReplyCode,
              ReplyCode::FailedInvalidType);

    const auto later = server.Login("player");
    EXPECT_EQ(Unlocked(later->PlayerFlagDataRecords, PlayerFlagType::Tutorial),
              std::vector<std::string>{"Shop"});
    EXPECT_EQ(Unlocked(later->PlayerFlagDataRecords, PlayerFlagType::ContentUnlock),
              Unlocked(login->PlayerFlagDataRecords, PlayerFlagType::ContentUnlock))
        << "a login grants nothing new and keeps the stored flags";
}

TEST_F(AttendanceFlagRules, NamesAreTrimmedAndLimited) {
    // Sixteen characters of three bytes each make 48 bytes, so this accepted name is one whose
    // length in bytes and in characters differs widely.
    const std::string sixteenWide = [] {
        std::string text;
        for (int i = 0; i < 16; ++i) {
            text += "\xEA\xB0\x80";  // U+AC00
        }
        return text;
    }();
    // An empty held means that the name is refused. Blanks and tabs are cut off at both ends, so "
    // Hero \t" is held as "Hero", while a tab in the middle is a control character and refused. A
    // single space between words may stay. A name of blanks alone is empty after trimming and
    // refused like the empty one. The n after \x01 is no hex digit, so the escape ends there.
    struct Case {
        std::string requested;
        std::optional<std::string> held;
    } cases[] = {
        {"  Hero \t", "Hero"},
        {sixteenWide, sixteenWide},
        {"Sir Lancelot", "Sir Lancelot"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {std::string(AccountHandlers::kMaxNameLength + 1, 'a'), std::nullopt},
        {"bad\x01name", std::nullopt},
        {"tab\tinside", std::nullopt},
    };
    // Starts as the name the account was given and then follows the last accepted change.
    std::string expected = server.Login("player")->PlayerSpec->Name;
    for (const Case& c : cases) {
        RequestPackets::NameChange change;
        change.PlayerName = c.requested;
        const auto reply = server.Send<ReplyPackets::NameChangeResult>(change, token);
        if (c.held) {
            EXPECT_EQ(reply->ReplyCode, ReplyCode::Success) << c.requested;
            EXPECT_EQ(reply->Name, *c.held);
            expected = *c.held;
        } else {
            EXPECT_EQ(reply->ReplyCode, ReplyCode::FailedInvalid) << c.requested;
        }
        // Checked after every case: an accepted name has to be stored, and a refused one has to
        // leave the previous name in place.
        EXPECT_EQ(server.Login("player")->PlayerSpec->Name, expected) << c.requested;
    }
}

TEST_F(AttendanceFlagRules, CurrencyCheatEmptiesEveryBalance) {
    const auto zero = server.Send<CheatReplyPackets::CheatCurrencyAllZeroResult>(
        CheatRequestPackets::CheatCurrencyAllZero{}, token);
    ASSERT_EQ(zero->ReplyCode, ReplyCode::Success);
    // Copies the records, because the login reply they come from is gone at the end of this
    // statement.
    const auto held = *server.Login("player")->PlayerCurrencyDataRecords;
    EXPECT_EQ(*zero->PlayerCurrencyDataRecords, held);
    // all_of is true for an empty list, so the balances must be shown to exist before they are
    // shown to be zero. Emptying sets the amounts to 0 and keeps the records.
    EXPECT_FALSE(held.empty());
    EXPECT_TRUE(std::ranges::all_of(
        held, [](const PlayerCurrencyDataRecord& balance) { return balance.Amount == 0; }));
}

}  // namespace
}  // namespace tqv::server::test
