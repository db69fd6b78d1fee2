/*
 * Puts server records into the account's quest, achievement and period quest components and checks
 * what those components then report. The fixture loads a small set of in-memory tables before each
 * test; builders make the table rows as text and the records as structs, and the two meet through
 * row ids and group ids. Records go in through AddOrUpdate or a reply handler, and the
 * expectations read them back through lookups by row, by record id or by content type. Time has
 * two sources that must not be mixed up: the device clock, set through clock_, and the server
 * time, set through SetServerTime.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "data/DataManager.h"
#include "packets/ReplyPackets/PlayerAchievementCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestPointRewardResult.h"
#include "platform/EngineLog.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

// pointField becomes both the opening and the closing tag, so one builder serves the daily and the
// weekly table. QuestRow(1, 5, "DailyQuestPoint", 10) is a quest with a target of 5 that is worth
// 10 points.
std::string QuestRow(int id, std::int64_t target, const std::string& pointField, int point) {
    return "<Id>" + std::to_string(id) + "</Id><QuestType>Login</QuestType><Value>" + std::to_string(target) +
           "</Value><" + pointField + ">" + std::to_string(point) + "</" + pointField + ">";
}

// The group id is what joins this row to its modules and point rewards, and the type is what the
// lookup by content type goes by.
std::string PeriodQuestRow(int id, int groupId, const std::string& type) {
    return "<Id>" + std::to_string(id) + "</Id><GroupId>" + std::to_string(groupId) +
           "</GroupId><PeriodPointQuestType>" + type + "</PeriodPointQuestType>";
}

// A module row belongs to a group, not to a quest row. questValue is the value a module record has
// to reach before it can be rewarded.
std::string ModuleRow(int id, int groupId, int day, std::int64_t questValue) {
    return "<Id>" + std::to_string(id) + "</Id><PeriodPointQuestGroupId>" + std::to_string(groupId) +
           "</PeriodPointQuestGroupId><Day>" + std::to_string(day) +
           "</Day><QuestType>Login</QuestType><QuestValue>" + std::to_string(questValue) + "</QuestValue>";
}

// rewardPoint is the number of points a quest of the group needs. The row's own id is what a quest
// record lists in PointRewardDataIds once the reward is claimed.
std::string PointRewardRow(int id, int groupId, int rewardPoint) {
    return "<Id>" + std::to_string(id) + "</Id><PeriodPointQuestGroupId>" + std::to_string(groupId) +
           "</PeriodPointQuestGroupId><RewardPoint>" + std::to_string(rewardPoint) + "</RewardPoint>";
}

constexpr int kNewbieWeekly = 7;  // group 3
constexpr int kOtherPeriod = 8;   // group 5, which has no point rewards
// An id that no table of QuestTables holds; records that name it exercise the path without a table
// row.
constexpr int kMissingRow = 99;

// Passing false drops only the NewbieWeekly quest row. The modules and point rewards of group 3
// stay, so the lookup by type is the part that changes.
std::map<std::string, std::string> QuestTables(bool withNewbieWeekly = true) {
    std::vector<std::string> periodQuests = {PeriodQuestRow(kOtherPeriod, 5, "None")};
    if (withNewbieWeekly)
        periodQuests.push_back(PeriodQuestRow(kNewbieWeekly, 3, "NewbieWeekly"));
    // The daily points 10, 20 and 40 give a different sum for each choice of quests, so a total of
    // 50 can only mean quests 1 and 3. In group 3, modules 31 and 32 share day 1 and module 33 has
    // day 2.
    return {
        {"DailyQuestData", Table("DailyQuestData", {QuestRow(1, 5, "DailyQuestPoint", 10),
                                                    QuestRow(2, 3, "DailyQuestPoint", 20),
                                                    QuestRow(3, 1, "DailyQuestPoint", 40)})},
        {"WeeklyQuestData", Table("WeeklyQuestData", {QuestRow(1, 5, "WeeklyQuestPoint", 15),
                                                      QuestRow(2, 2, "WeeklyQuestPoint", 25)})},
        {"AchievementData", Table("AchievementData", {"<Id>1</Id><GroupId>1</GroupId><Step>1</Step>"
                                                      "<QuestType>Login</QuestType><Value>5</Value>"})},
        {"PeriodPointQuestData", Table("PeriodPointQuestData", periodQuests)},
        {"PeriodPointQuestModuleData",
         Table("PeriodPointQuestModuleData",
               {ModuleRow(31, 3, 1, 1), ModuleRow(32, 3, 1, 200), ModuleRow(33, 3, 2, 3)})},
        {"CurrencyData", Table("CurrencyData", {"<Id>1</Id><CurrencyType>Gold</CurrencyType>"})},
        {"PeriodPointQuestPointRewardData",
         Table("PeriodPointQuestPointRewardData", {PointRewardRow(51, 3, 10), PointRewardRow(52, 3, 30)})},
    };
}

// StartAt and EndAt keep their defaults; the open day test sets them itself. claimed holds ids of
// point reward rows, such as 51 and 52.
PlayerPeriodPointQuestDataRecord PeriodQuest(std::int64_t id, int dataId, int point = 0,
                                             std::vector<std::int32_t> claimed = {}) {
    PlayerPeriodPointQuestDataRecord record;
    record.Id = id;
    record.DataId = dataId;
    record.Point = point;
    record.PointRewardDataIds = std::move(claimed);
    return record;
}

// questId is the Id of the quest record, such as 900, and not its row in the table, such as 7.
PlayerPeriodPointQuestModuleDataRecord Module(std::int64_t id, int dataId, std::int64_t questId,
                                              std::int64_t value = 0, bool isReward = false) {
    PlayerPeriodPointQuestModuleDataRecord record;
    record.Id = id;
    record.DataId = dataId;
    record.PlayerPeriodQuestId = questId;
    record.Value = value;
    record.IsReward = isReward;
    return record;
}

// Serves the daily, weekly and achievement records alike, as each has these four fields. Record
// appears only in the return type, so the caller has to name it.
template <typename Record>
Record Progress(std::int64_t id, int dataId, std::int64_t value, bool isReward) {
    Record record;
    record.Id = id;
    record.DataId = dataId;
    record.Value = value;
    record.IsReward = isReward;
    return record;
}

// value is a date written as text, such as "2024.05.02", for the daily and weekly point flags. The
// row id simply follows the record id.
PlayerRewardFlagDataRecord Flag(std::int64_t id, RewardFlagType type, const std::string& value) {
    PlayerRewardFlagDataRecord record;
    record.Id = id;
    record.DataId = static_cast<std::int32_t>(id);
    record.RewardFlagType = type;
    record.Value = value;
    record.IsReward = true;
    return record;
}

// DataId 1 is the Gold row of CurrencyData. The amount is added to what is held and does not
// replace it: 100 held and a reward of 50 make 150.
std::vector<RewardDataRecord> Gold(std::int64_t amount) {
    RewardDataRecord reward;
    reward.DataId = 1;
    reward.Id = 1;  // the held gold record
    reward.DataType = DataType::Currency;
    reward.RewardCount = amount;
    return {reward};
}

// Keeps the order in which the flags are walked, so comparing the result checks the order as well
// as the choice.
template <typename Flags>
std::vector<std::int64_t> FlagIds(const Flags& flags) {
    std::vector<std::int64_t> ids;
    for (const PlayerRewardFlag* flag : flags)
        ids.push_back(flag->GetRecord().Id);
    return ids;
}

// The forwarding reference walks a named object as non-const. Lazy ranges such as
// std::ranges::filter_view need that, because they offer no const begin.
template <typename Modules>
std::vector<std::int32_t> ModuleRows(Modules&& modules) {
    std::vector<std::int32_t> rows;
    for (const PlayerPeriodPointQuestModule* module : modules)
        rows.push_back(module->DataId());
    return rows;
}

// Gives each test the full tables on top of the base account. The helpers are static and reach the
// one account through Player().
class QuestAchievementTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        LoadTables(QuestTables());
    }

    // Loading replaces the tables of an earlier call, which a test may use to take a row away. A
    // failed ASSERT leaves only this function: in SetUp it keeps the test body from running, but a
    // test that calls it directly goes on.
    static void LoadTables(std::map<std::string, std::string> documents) {
        const DataLoadResult loaded =
            DataManager::Initialize("memory", std::make_shared<MemoryReader>(std::move(documents)));
        ASSERT_TRUE(loaded.ok) << loaded.error;
    }

    static MyPlayerPeriodPointQuestComponent& Periods() { return *Player().PeriodPointQuest(); }
    // The server time is what the last ping reported. It moves independently of the device clock
    // in clock_.
    static void SetServerTime(DateTime now) { Network().UpdateLastPingTime(now); }
};

// A claim needs three things at once: a table row, progress of at least the row's target, and no
// earlier claim.
TEST_F(QuestAchievementTest, AQuestCanBeClaimedOnceItsTargetIsReachedUntilItIsClaimed) {
    struct Case {
        int dataId;
        std::int64_t progress;
        bool claimed;
        bool claimable;
    };
    // Row 1 has a target of 5 in all three tables, so one list of cases serves them all: 5 and 6
    // are enough, 4 is not. Progress of 9 on the missing row gives false, although the record
    // itself can still be looked up.
    const Case cases[] = {
        {1, 5, false, true},
        {1, 6, false, true},
        {1, 4, false, false},
        {1, 5, true, false},
        {kMissingRow, 9, false, false},
    };
    // Each case gets a new record id, 101 to 105, while four of them share row 1. The lookup by
    // row therefore has to give the record added last, or the case with progress 4 would still see
    // the claimable one before it.
    std::int64_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.dataId) + " progress " + std::to_string(c.progress) +
                     (c.claimed ? " claimed" : ""));
        ++id;
        Player().DailyQuest()->AddOrUpdate(
            Progress<PlayerDailyQuestDataRecord>(id, c.dataId, c.progress, c.claimed));
        Player().WeeklyQuest()->AddOrUpdate(
            Progress<PlayerWeeklyQuestDataRecord>(id, c.dataId, c.progress, c.claimed));
        Player().Achievement()->AddOrUpdate(
            Progress<PlayerAchievementDataRecord>(id, c.dataId, c.progress, c.claimed));

        EXPECT_EQ(Player().DailyQuest()->GetByDataId(c.dataId)->CanGetReward(), c.claimable);
        EXPECT_EQ(Player().WeeklyQuest()->GetByDataId(c.dataId)->CanGetReward(), c.claimable);
        // The achievement is looked up by its record id, where the two quests are looked up by
        // row.
        EXPECT_EQ(Player().Achievement()->GetById(id)->CanGetReward(), c.claimable);
    }
}

// The claim alone decides whether points count, not the progress.
TEST_F(QuestAchievementTest, QuestPointsCountClaimedQuestsOnlyAndSkipAQuestWithoutARow) {
    EXPECT_EQ(Player().DailyQuest()->TotalQuestPoint(), 0);
    EXPECT_EQ(Player().WeeklyQuest()->TotalQuestPoint(), 0);

    // Quest 1 has no progress but is claimed and counts its 10 points; quest 2 has reached its
    // target of 3 but is unclaimed, so its 20 points are left out. The claimed quest on row 99
    // adds nothing.
    Player().DailyQuest()->AddOrUpdate(
        std::vector{Progress<PlayerDailyQuestDataRecord>(1, 1, 0, true),
                    Progress<PlayerDailyQuestDataRecord>(2, 2, 3, false),
                    Progress<PlayerDailyQuestDataRecord>(3, 3, 1, true),
                    Progress<PlayerDailyQuestDataRecord>(4, kMissingRow, 1, true)});
    Player().WeeklyQuest()->AddOrUpdate(std::vector{Progress<PlayerWeeklyQuestDataRecord>(1, 1, 9, true),
                                                    Progress<PlayerWeeklyQuestDataRecord>(2, 2, 2, false)});

    // The capture starts after the records are in, so the error it holds comes from the summing
    // and not from the update.
    platform::LogCapture log;
    EXPECT_EQ(Player().DailyQuest()->TotalQuestPoint(), 10 + 40);
    EXPECT_TRUE(log.ContainsError("DailyQuestData 99 IS NOT IN THE TABLE"));
    EXPECT_EQ(Player().WeeklyQuest()->TotalQuestPoint(), 15);
}

// A daily flag carries the date of the day after the device date, and a weekly flag the date of
// the next Monday. From Wednesday 1 May 2024 that is 2024.05.02 and 2024.05.06.
TEST_F(QuestAchievementTest, ClaimedPointRewardsAreTheFlagsOfTheNextDayAndTheComingMondayByTheDeviceClock) {
    // Flags 7 and 8 must never be listed: 7 has a fitting date but the wrong type, and 8 is a
    // weekly flag whose date is no Monday.
    Player().RewardFlag()->AddOrUpdate(std::vector{
        Flag(1, RewardFlagType::DailyQuestPoint, "2024.05.02"),
        Flag(2, RewardFlagType::DailyQuestPoint, "2024.05.03"),
        Flag(3, RewardFlagType::DailyQuestPoint, "2024.05.06"),
        Flag(4, RewardFlagType::DailyQuestPoint, "2024.05.07"),
        Flag(5, RewardFlagType::WeeklyQuestPoint, "2024.05.06"),
        Flag(6, RewardFlagType::WeeklyQuestPoint, "2024.05.13"),
        Flag(7, RewardFlagType::Attendance, "2024.05.02"),
        Flag(8, RewardFlagType::WeeklyQuestPoint, "2024.05.02"),
    });
    // The server's clock is a fortnight away: only the device's date counts.
    SetServerTime(At(12, 0, 0, 20));
    struct Case {
        DateTime device;
        std::vector<std::int64_t> daily;
        std::vector<std::int64_t> weekly;
    };
    // On Sunday 5 May the next day and the coming Monday are both 6 May, so only the type tells
    // flag 3 from flag 5. One second later the daily date moves on to 7 May and the weekly one to
    // 13 May.
    const Case cases[] = {
        {At(12, 0, 0, 1), {1}, {5}},    // Wednesday
        {At(23, 59, 59, 1), {1}, {5}},  // last second of Wednesday
        {At(0, 0, 0, 2), {2}, {5}},     // Thursday
        {At(23, 59, 59, 5), {3}, {5}},  // last second of Sunday
        {At(0, 0, 0, 6), {4}, {6}},     // Monday: the coming Monday is a week on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.ToIso8601());
        // Only the device clock moves between cases; the flags are never sent again, so the dates
        // have to be worked out at each call.
        clock_->Set(c.device.ToSystemTime());
        EXPECT_EQ(FlagIds(Player().DailyQuest()->RecievedPointRewards()), c.daily);
        EXPECT_EQ(FlagIds(Player().WeeklyQuest()->RecievedPointRewards()), c.weekly);
    }
}

TEST_F(QuestAchievementTest, AClaimReplyGrantsItsRewardsAndAPointRewardAlsoMarksItsFlag) {
    // gold() dereferences its lookup unchecked, so the currency record has to be held before the
    // first reading.
    Player().Currency()->AddOrUpdate(PlayerCurrencyDataRecord{100, CurrencyType::Gold, 1, 0});
    auto gold = [] { return Player().Currency()->GetByCurrencyType(CurrencyType::Gold)->Amount(); };

    ReplyPackets::PlayerDailyQuestPointRewardResult daily;
    daily.RewardDataRecords = Gold(50);
    // This test sets no clock, so its dates rest on the device date the fixture starts with: 2 May
    // is the next day, and 6 May the coming Monday, of 1 May 2024.
    daily.PlayerRewardFlagDataRecord = Flag(1, RewardFlagType::DailyQuestPoint, "2024.05.02");
    Player().DailyQuest()->HandlePlayerDailyQuestPointRewardResult(daily);
    EXPECT_EQ(gold(), 150);
    EXPECT_EQ(FlagIds(Player().DailyQuest()->RecievedPointRewards()), (std::vector<std::int64_t>{1}));

    ReplyPackets::PlayerWeeklyQuestPointRewardResult weekly;
    weekly.RewardDataRecords = Gold(20);
    weekly.PlayerRewardFlagDataRecord = Flag(2, RewardFlagType::WeeklyQuestPoint, "2024.05.06");
    Player().WeeklyQuest()->HandlePlayerWeeklyQuestPointRewardResult(weekly);
    EXPECT_EQ(gold(), 170);
    EXPECT_EQ(FlagIds(Player().WeeklyQuest()->RecievedPointRewards()), (std::vector<std::int64_t>{2}));

    ReplyPackets::PlayerAchievementCompleteResult achievement;
    achievement.RewardDataRecords = Gold(5);
    Player().Achievement()->HandlePlayerAchievementCompleteResult(achievement);
    EXPECT_EQ(gold(), 175);
    // A reply without rewards is valid and leaves the gold at 175.
    Player().Achievement()->HandlePlayerAchievementCompleteResult({});
    EXPECT_EQ(gold(), 175);
    // The two flags are those of the daily and weekly point rewards; the achievement replies add
    // none.
    EXPECT_EQ(Player().RewardFlag()->Values().size(), 2u);
}

// The open day is the difference of calendar dates plus one, not a count of full 24 hours, and it
// turns to 0 once the end has passed.
TEST_F(QuestAchievementTest, TheOpenDayCountsServerDatesFromTheStartDateUntilTheEndHasPassed) {
    struct Case {
        DateTime startAt;
        DateTime endAt;
        DateTime now;
        int openDay;
    };
    const DateTime start = At(10, 0, 0, 1);
    const DateTime end = At(10, 0, 0, 8);
    // Midnight of 2 May is only 14 hours after the start but already day 2. With a start on 3 May
    // and the server on 1 May the plain difference would give 1 - 3 + 1 = -1; the expected day is
    // 1.
    const Case cases[] = {
        {start, end, At(10, 0, 0, 1), 1},
        {start, end, At(9, 0, 0, 1), 1},  // start date, before the start time
        {start, end, At(23, 59, 59, 1), 1},
        {start, end, At(0, 0, 0, 2), 2},
        {start, end, At(9, 59, 59, 8), 8},  // last day
        {start, end, At(10, 0, 0, 8), 8},   // the end itself has not passed
        {start, end, At(10, 0, 1, 8), 0},
        {start, end, At(0, 0, 0, 9), 0},
        {At(10, 0, 0, 3), end, At(12, 0, 0, 1), 1},  // a start later than the server time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startAt.ToIso8601() + " now " + c.now.ToIso8601());
        PlayerPeriodPointQuestDataRecord record = PeriodQuest(900, kNewbieWeekly);
        record.StartAt = c.startAt;
        record.EndAt = c.endAt;
        Periods().AddOrUpdate(record);
        // The time is set after the record is in, so the open day has to follow the server time at
        // the moment of the call.
        SetServerTime(c.now);
        EXPECT_EQ(Periods().GetByDataId(kNewbieWeekly)->GetOpenDay(), c.openDay);
    }
}

// Modules hang on the quest object and not on its record, so replacing the record must neither
// lose them nor move the quest in memory.
TEST_F(QuestAchievementTest, ModulesJoinOnlyAHeldQuestAndStayWhenTheQuestRecordIsSwapped) {
    // Modules 1 and 2 name quest 900, which is held later; module 3 names quest 901, which never
    // is.
    const std::vector modules = {Module(1, 31, 900), Module(2, 33, 900), Module(3, 32, 901)};
    platform::LogCapture log;
    Periods().AddOrUpdate(modules);
    Periods().AddOrUpdate(PeriodQuest(900, kNewbieWeekly));
    PlayerPeriodPointQuest& quest = *Periods().GetByDataId(kNewbieWeekly);
    EXPECT_TRUE(quest.Modules().empty()) << "modules that came before their quest are dropped";

    // The same batch sent again now finds quest 900, so rows 31 and 33 join it, while module 3 is
    // only logged.
    Periods().AddOrUpdate(modules);
    EXPECT_EQ(ModuleRows(quest.Modules()), (std::vector{31, 33}));
    EXPECT_TRUE(log.Contains("names quest 901"));

    // This pointer is kept across both updates below. It must still be the first module afterwards
    // and show the new claim, so a module is updated in place.
    const PlayerPeriodPointQuestModule* first = quest.Modules().front();
    Periods().AddOrUpdate(std::vector{Module(1, 31, 900, 1, true)});
    Periods().AddOrUpdate(PeriodQuest(900, kNewbieWeekly, 25));
    EXPECT_EQ(Periods().GetByDataId(kNewbieWeekly), &quest);
    EXPECT_EQ(quest.Point(), 25);
    EXPECT_EQ(ModuleRows(quest.Modules()), (std::vector{31, 33}));
    EXPECT_EQ(quest.Modules().front(), first);
    EXPECT_TRUE(first->IsReward());

    // An empty optional stands for a reply without module records and must leave the held modules
    // alone.
    Periods().AddOrUpdate(std::optional<std::vector<PlayerPeriodPointQuestModuleDataRecord>>{});
    EXPECT_EQ(quest.Modules().size(), 2u);
}

// GetByDay gives a range that picks its modules while it is walked, not a copy made at the call.
TEST_F(QuestAchievementTest, ADayListsItsModulesAsTheyStandWhenWalked) {
    Periods().AddOrUpdate(PeriodQuest(900, kNewbieWeekly));
    PlayerPeriodPointQuest& quest = *Periods().GetByDataId(kNewbieWeekly);
    Periods().AddOrUpdate(std::vector{Module(1, 31, 900), Module(2, 33, 900), Module(4, kMissingRow, 900)});
    // Taken before module row 32 is added, and yet the walk below must list 32 along with 31.
    auto firstDay = quest.GetByDay(1);

    Periods().AddOrUpdate(std::vector{Module(3, 32, 900)});
    // The capture starts just before the walk, which is where the row of module 4 is looked up.
    // Without a row it has no day, so it is logged and left out.
    platform::LogCapture log;
    EXPECT_EQ(ModuleRows(firstDay), (std::vector{31, 32}));
    EXPECT_TRUE(log.ContainsError("PeriodPointQuestModuleData 99 IS NOT IN THE TABLE"));
    EXPECT_EQ(ModuleRows(quest.GetByDay(2)), (std::vector{33}));
    EXPECT_TRUE(ModuleRows(quest.GetByDay(3)).empty());
}

TEST_F(QuestAchievementTest, AModuleIsRewardableWhenItsQuestValueIsReachedAndNotClaimed) {
    struct Case {
        int dataId;
        std::int64_t value;
        bool claimed;
        bool rewardable;
    };
    // Row 31 needs a value of 1 and row 32 a value of 200, so 199 falls just short. Without a row
    // even 500 is not enough.
    const Case cases[] = {
        {31, 1, false, true},   {31, 0, false, false},   {31, 1, true, false},
        {32, 200, false, true}, {32, 199, false, false}, {kMissingRow, 500, false, false},
    };
    Periods().AddOrUpdate(PeriodQuest(900, kNewbieWeekly));
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.dataId) + " value " + std::to_string(c.value) +
                     (c.claimed ? " claimed" : ""));
        // The row id doubles as the record id, so cases on the same row replace one module while
        // another row adds one.
        Periods().AddOrUpdate(std::vector{Module(c.dataId, c.dataId, 900, c.value, c.claimed)});
        const auto& modules = Periods().GetByDataId(kNewbieWeekly)->Modules();
        // The modules of earlier cases are still on the quest, so the one under test is searched
        // for by its row.
        const auto module = std::ranges::find_if(
            modules, [&c](const PlayerPeriodPointQuestModule* held) { return held->DataId() == c.dataId; });
        ASSERT_NE(module, modules.end());
        EXPECT_EQ((*module)->Rewardable(), c.rewardable);
    }
}

TEST_F(QuestAchievementTest, APointRewardIsClaimableWhenAReachedRewardOfTheGroupIsNotClaimed) {
    struct Case {
        int dataId;
        int point;
        std::vector<std::int32_t> claimed;
        bool rewardable;
    };
    // Reward 51 needs 10 points and reward 52 needs 30. With 51 claimed, 30 points leave 52 to
    // claim, while 29 leave nothing.
    const Case cases[] = {
        {kNewbieWeekly, 30, {51}, true},  {kNewbieWeekly, 30, {51, 52}, false},
        {kNewbieWeekly, 29, {51}, false}, {kNewbieWeekly, 10, {}, true},
        {kNewbieWeekly, 9, {}, false},    {kOtherPeriod, 100, {}, false},  // a group without point rewards
        {kMissingRow, 100, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.dataId) + " point " + std::to_string(c.point));
        // Record 900 changes its row between cases, from 7 to 8 to 99, so the lookup by row has to
        // follow the record to its new row.
        Periods().AddOrUpdate(PeriodQuest(900, c.dataId, c.point, c.claimed));
        EXPECT_EQ(Periods().GetByDataId(c.dataId)->IsRewardablePointReward(), c.rewardable);
    }
}

TEST_F(QuestAchievementTest, OnlyTheNewbieWeeklyContentNamesAPeriodPointQuest) {
    platform::LogCapture log;
    EXPECT_EQ(Periods().GetByContentType(ContentType::NewbieWeeklyQuest), nullptr) << "not yet opened";

    // The other quest comes first, so taking the first held quest would give the wrong answer.
    Periods().AddOrUpdate(std::vector{PeriodQuest(900, kOtherPeriod), PeriodQuest(901, kNewbieWeekly)});
    EXPECT_EQ(Periods().GetByContentType(ContentType::NewbieWeeklyQuest),
              Periods().GetByDataId(kNewbieWeekly));

    EXPECT_EQ(Periods().GetByContentType(ContentType::Attendance), nullptr);
    EXPECT_TRUE(log.ContainsError("Attendance IS NO PERIOD POINT QUEST CONTENT"));

    // Quest 901 is still held here. The lookup goes through the table row of type NewbieWeekly, so
    // without that row it finds nothing and logs an error.
    LoadTables(QuestTables(false));
    EXPECT_EQ(Periods().GetByContentType(ContentType::NewbieWeeklyQuest), nullptr);
    EXPECT_TRUE(log.ContainsError("NO NewbieWeekly ROW IN PeriodPointQuestData"));
}

}  // namespace
}  // namespace tqv::test
