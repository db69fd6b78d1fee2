/*
 * Exercises daily and weekly quests, achievement chains and the period quest for new accounts by
 * sending requests to a test server as one player. Progress comes from logins, chapter runs,
 * purchases or a direct count; a claim then either pays out or is refused with a specific code.
 * Most checks log in again, since the login reply carries the stored records and so shows what was
 * really kept. The server clock is moved by exact amounts to cross midnight or the start of a
 * week. The period quest tests reuse the same fixture and shift the quest's own days by cheat
 * requests instead.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "RunLimits.h"
#include "TestAccount.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestDayAddResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestModuleResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestPointResult.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestDayAdd.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestModule.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestPoint.h"
#include "packets/ReplyPackets/EnergyPurchaseByAdvertisementResult.h"
#include "packets/ReplyPackets/PeriodPointQuestModuleRewardResult.h"
#include "packets/ReplyPackets/PeriodPointQuestPointRewardResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/PlayerAchievementCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerPeriodPointQuestOpenResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestPointRewardResult.h"
#include "packets/RequestPackets/EnergyPurchaseByAdvertisement.h"
#include "packets/RequestPackets/PeriodPointQuestModuleReward.h"
#include "packets/RequestPackets/PeriodPointQuestPointReward.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/PlayerAchievementComplete.h"
#include "packets/RequestPackets/PlayerDailyQuestComplete.h"
#include "packets/RequestPackets/PlayerDailyQuestPointReward.h"
#include "packets/RequestPackets/PlayerPeriodPointQuestOpen.h"
#include "packets/RequestPackets/PlayerWeeklyQuestComplete.h"
#include "packets/RequestPackets/PlayerWeeklyQuestPointReward.h"

namespace tqv::server::test {
namespace {

using namespace std::chrono_literals;

// The server clock starts on Wednesday 2024-05-01 at 10:00 UTC.
const DateTime kToday = *DateTime::FromUtc(std::chrono::year(2024) / 5 / 1);
// The next midnight, which is when the first day's daily quests end.
const DateTime kTomorrow = kToday + std::chrono::days(1);
// Wednesday 1 May plus five days is Monday 6 May, when the first week's quests end.
const DateTime kMonday = kToday + std::chrono::days(5);

// Two kinds of id run through these helpers: a record's DataId names its table row, while its Id
// is the stored record's own. Daily, weekly and achievement claims take the stored Id; point
// reward claims take a table row id.
class QuestRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    const DataManager& Tables() { return player.Tables(); }

    // Gives the table row id of the first quest of this type. An unknown type must not be passed,
    // because front() on an empty list is undefined.
    int DailyOf(QuestType type) { return Tables().DailyQuest().GetAllByQuestType(type).front()->Id; }
    int WeeklyOf(QuestType type) { return Tables().WeeklyQuest().GetAllByQuestType(type).front()->Id; }

    // Finds the stored id by logging in again, so each call also sends a login. That does not
    // disturb progress, since a day's login counts once. The id is read within the same expression
    // because the reply is a temporary.
    std::int64_t DailyId(QuestType type) {
        return ByDataId(player.Relogin()->PlayerDailyQuestDataRecords, DailyOf(type))->Id;
    }

    ReplyCode CompleteDaily(std::int64_t id) {
        RequestPackets::PlayerDailyQuestComplete complete;
        complete.DailyQuestId = id;
        return player.Send<ReplyPackets::PlayerDailyQuestCompleteResult>(complete)->ReplyCode;
    }

    // Takes a quest type, unlike its daily counterpart, and looks up the stored id itself. After a
    // new week begins it would therefore find the new week's record, not the old one.
    ReplyCode CompleteWeekly(QuestType type) {
        RequestPackets::PlayerWeeklyQuestComplete complete;
        complete.WeeklyQuestId = ByDataId(player.Relogin()->PlayerWeeklyQuestDataRecords, WeeklyOf(type))->Id;
        return player.Send<ReplyPackets::PlayerWeeklyQuestCompleteResult>(complete)->ReplyCode;
    }

    std::unique_ptr<ReplyPackets::PlayerDailyQuestPointRewardResult> DailyPointReward(int dataId) {
        RequestPackets::PlayerDailyQuestPointReward claim;
        claim.DailyQuestRewardDataId = dataId;
        return player.Send<ReplyPackets::PlayerDailyQuestPointRewardResult>(claim);
    }

    std::unique_ptr<ReplyPackets::PlayerAchievementCompleteResult> CompleteAchievement(std::int64_t id) {
        RequestPackets::PlayerAchievementComplete complete;
        complete.AchievementId = id;
        return player.Send<ReplyPackets::PlayerAchievementCompleteResult>(complete);
    }

    std::unique_ptr<ReplyPackets::PingResult> Ping() {
        return player.Send<ReplyPackets::PingResult>(RequestPackets::Ping{});
    }

    // Searches by chain instead of by row, because a record keeps its Id but changes its DataId as
    // it steps on. A search for row 1 would stop finding the kill achievement after its first
    // claim. Returns a copy, or nothing if the account has no record in the chain.
    std::optional<PlayerAchievementDataRecord> AchievementOfGroup(int group) {
        // value_or yields a vector of its own, which the loop keeps alive, so iterating does not
        // depend on the temporary login reply. A reply without achievements is treated as an empty
        // list.
        for (const PlayerAchievementDataRecord& record :
             player.Relogin()->PlayerAchievementDataRecords.value_or(
                 std::vector<PlayerAchievementDataRecord>{})) {
            if (Tables().Achievement().GetByDataId(record.DataId)->GroupId == group)
                return record;
        }
        return std::nullopt;
    }

    // Declared before the account, which is constructed from it. Dev mode is set for the cheat
    // requests used further down.
    TestServer server{{.dev = true}};
    TestAccount player{server, "quester"};
};

TEST_F(QuestRules, ANewAccountHoldsTheDaysQuestsWithTodaysLoginCounted) {
    // The second pass repeats every check after another login on the same day: the login quests
    // must still show 1, not 2, and no records may have been added.
    for (int login = 0; login < 2; ++login) {
        const auto reply = player.Relogin();
        ASSERT_EQ(reply->PlayerDailyQuestDataRecords->size(), Tables().DailyQuest().All().size());
        for (const PlayerDailyQuestDataRecord& quest : *reply->PlayerDailyQuestDataRecords) {
            EXPECT_EQ(quest.UntilAt, kTomorrow);
            // The login that brings the records is itself progress, so the login quest starts at 1
            // while the others start at 0.
            EXPECT_EQ(quest.Value, quest.DataId == DailyOf(QuestType::Login) ? 1 : 0) << quest.DataId;
        }
        ASSERT_EQ(reply->PlayerWeeklyQuestDataRecords->size(), Tables().WeeklyQuest().All().size());
        for (const PlayerWeeklyQuestDataRecord& quest : *reply->PlayerWeeklyQuestDataRecords) {
            EXPECT_EQ(quest.UntilAt, kMonday);
            EXPECT_EQ(quest.Value, quest.DataId == WeeklyOf(QuestType::Login) ? 1 : 0) << quest.DataId;
        }
        // One record per chain, at its first step; the level chain counts the level held.
        for (const PlayerAchievementDataRecord& record : *reply->PlayerAchievementDataRecords) {
            const AchievementData* row = Tables().Achievement().GetByDataId(record.DataId);
            EXPECT_EQ(row->Step, 1);
            EXPECT_EQ(record.Value, row->QuestType == QuestType::AccountLevel ? 1 : 0);
        }
        EXPECT_EQ(reply->PlayerAchievementDataRecords->size(), 13u);
    }
}

TEST_F(QuestRules, ADailyQuestIsClaimedOnceItsTargetIsReached) {
    // A new account can claim this quest at once, since today's login already meets its target.
    const std::int64_t login = DailyId(QuestType::Login);
    RequestPackets::PlayerDailyQuestComplete complete;
    complete.DailyQuestId = login;
    const auto claimed = player.Send<ReplyPackets::PlayerDailyQuestCompleteResult>(complete);
    ASSERT_EQ(claimed->ReplyCode, ReplyCode::Success);
    // The reply carries the claimed quest alone: the client shows the points of what it carries.
    ASSERT_EQ(claimed->PlayerDailyQuestDataRecords->size(), 1u);
    EXPECT_TRUE(claimed->PlayerDailyQuestDataRecords->front().IsReward);

    TestAccount other(server, "other");
    // Each row is refused for its own reason: already claimed, target not reached, another
    // account's record, and an id that belongs to nobody. The last two get the same code, so the
    // reply does not reveal that the other account's record exists.
    const struct {
        std::int64_t id;
        ReplyCode code;
    } refusals[] = {
        {login, ReplyCode::FailedAlreadyExist},
        {DailyId(QuestType::MonsterKill), ReplyCode::FailedNotEnoughCondition},
        {ByDataId(other.Relogin()->PlayerDailyQuestDataRecords, 1)->Id, ReplyCode::FailedNotExist},
        {0, ReplyCode::FailedNotExist},
    };
    for (const auto& refusal : refusals)
        EXPECT_EQ(CompleteDaily(refusal.id), refusal.code) << refusal.id;

    // Checks that the refusals changed nothing: the claimed quest stays claimed, and neither the
    // unfinished quest nor the other account's became rewarded.
    const auto stored = player.Relogin();
    EXPECT_TRUE(ByDataId(stored->PlayerDailyQuestDataRecords, DailyOf(QuestType::Login))->IsReward);
    EXPECT_FALSE(ByDataId(stored->PlayerDailyQuestDataRecords, DailyOf(QuestType::MonsterKill))->IsReward);
    EXPECT_FALSE(ByDataId(other.Relogin()->PlayerDailyQuestDataRecords, 1)->IsReward);
}

TEST_F(QuestRules, ProgressStopsAtADailyTargetButCarriesOnInAnAchievement) {
    // Two counts of 250 make 500. The first stays under the daily target of 300 and the second
    // passes it, so the daily value must stop at 300 while the weekly quest and the achievement
    // hold the full 500.
    ASSERT_EQ(player.CountQuest(QuestType::MonsterKill, 250), ReplyCode::Success);
    ASSERT_EQ(player.CountQuest(QuestType::MonsterKill, 250), ReplyCode::Success);
    const auto stored = player.Relogin();
    EXPECT_EQ(ByDataId(stored->PlayerDailyQuestDataRecords, DailyOf(QuestType::MonsterKill))->Value, 300);
    EXPECT_EQ(ByDataId(stored->PlayerWeeklyQuestDataRecords, WeeklyOf(QuestType::MonsterKill))->Value, 500);
    EXPECT_EQ(AchievementOfGroup(1)->Value, 500);
    // A missing type and a negative amount are refused with different codes, and the achievement's
    // unchanged 500 shows that the negative count was not subtracted.
    EXPECT_EQ(player.CountQuest(QuestType::None, 1), ReplyCode::FailedInvalidType);
    EXPECT_EQ(player.CountQuest(QuestType::MonsterKill, -5), ReplyCode::FailedInvalid);
    EXPECT_EQ(AchievementOfGroup(1)->Value, 500);
}

TEST_F(QuestRules, DailyPointRewardsNeedTheDaysTotalAndAreTakenOnceADay) {
    const std::int64_t gold = player.Balance(CurrencyType::Gold);
    ASSERT_EQ(CompleteDaily(DailyId(QuestType::Login)), ReplyCode::Success);  // 10 points
    // Ten points are too few for the first reward and thirty are enough, so its threshold lies
    // above 10 and no higher than 30.
    EXPECT_EQ(DailyPointReward(1)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    ASSERT_EQ(player.CountQuest(QuestType::MainChapterPlayCount, 2), ReplyCode::Success);
    ASSERT_EQ(CompleteDaily(DailyId(QuestType::MainChapterPlayCount)), ReplyCode::Success);  // 30 in all
    // Claiming the quests themselves pays no gold, so the later rise in the balance can be put
    // down to the point reward alone.
    EXPECT_EQ(player.Balance(CurrencyType::Gold), gold);

    const auto claimed = DailyPointReward(1);
    ASSERT_EQ(claimed->ReplyCode, ReplyCode::Success);
    const PlayerRewardFlagDataRecord flag = *claimed->PlayerRewardFlagDataRecord;
    EXPECT_EQ(flag.DataId, 1);
    EXPECT_EQ(flag.RewardFlagType, RewardFlagType::DailyQuestPoint);
    // The client looks for the day's flags under tomorrow's date.
    EXPECT_EQ(flag.Value, "2024.05.02");
    EXPECT_TRUE(flag.IsReward);
    // The expected amount is read from the tables by way of the reward row's group, so a change of
    // that amount in the data does not break the test.
    const RewardData* reward =
        Tables().Reward().GetDataByGroupId(Tables().DailyQuestReward().GetByDataId(1)->RewardDataGroupId);
    ASSERT_EQ(claimed->RewardDataRecords->size(), 1u);
    EXPECT_EQ(claimed->RewardDataRecords->front().RewardCount, reward->Amount);
    EXPECT_EQ(player.Balance(CurrencyType::Gold), gold + reward->Amount);

    // Reward 1 has been taken, reward 2 needs more than the 30 points held, and 99 has no row. The
    // unchanged balance and the single stored flag show that none of these paid or recorded
    // anything.
    EXPECT_EQ(DailyPointReward(1)->ReplyCode, ReplyCode::FailedAlreadyExist);
    EXPECT_EQ(DailyPointReward(2)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    EXPECT_EQ(DailyPointReward(99)->ReplyCode, ReplyCode::FailedNoData);
    EXPECT_EQ(player.Balance(CurrencyType::Gold), gold + reward->Amount);
    EXPECT_EQ(player.Relogin()->PlayerRewardFlagDataRecords->size(), 1u);

    // Tomorrow's quests start over; yesterday's flag is gone.
    server.Advance(14h);
    // Fourteen hours from 10:00 is exactly midnight, so this ping is the first request of the new
    // day and brings in the new quests.
    ASSERT_EQ(Ping()->ReplyCode, ReplyCode::Success);
    // The code matters: FailedAlreadyExist would mean yesterday's flag still counted. Points start
    // again from nothing, and today's login quest has not been claimed.
    EXPECT_EQ(DailyPointReward(1)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    EXPECT_TRUE(player.Relogin()->PlayerRewardFlagDataRecords->empty());
}

TEST_F(QuestRules, ANewDaysQuestsReachTheClientWithThePing) {
    // Kept from before midnight so the test can show that the new day brings new records and that
    // the old id stops working.
    const std::int64_t yesterdays = DailyId(QuestType::Login);
    ASSERT_EQ(CompleteDaily(yesterdays), ReplyCode::Success);
    // On the same day a ping leaves the quest list unset instead of sending an empty or repeated
    // one.
    EXPECT_FALSE(Ping()->PlayerDailyQuestDataRecords.has_value());

    server.Advance(14h + 1min);
    const auto ping = Ping();
    ASSERT_EQ(ping->PlayerDailyQuestDataRecords->size(), Tables().DailyQuest().All().size());
    for (const PlayerDailyQuestDataRecord& quest : *ping->PlayerDailyQuestDataRecords) {
        // The new day's quests are fresh records with higher ids, not yesterday's records set back
        // to zero.
        EXPECT_GT(quest.Id, yesterdays);
        EXPECT_EQ(quest.UntilAt, kTomorrow + std::chrono::days(1));
        EXPECT_FALSE(quest.IsReward);
    }
    EXPECT_EQ(ByDataId(ping->PlayerDailyQuestDataRecords, DailyOf(QuestType::Login))->Value, 1);
    // The week counts the second day's login.
    EXPECT_EQ(ByDataId(ping->PlayerWeeklyQuestDataRecords, WeeklyOf(QuestType::Login))->Value, 2);
    // This quest was claimed yesterday, yet the answer is FailedNotExist, not FailedAlreadyExist:
    // once the day is over its record can no longer be addressed at all.
    EXPECT_EQ(CompleteDaily(yesterdays), ReplyCode::FailedNotExist);
    // The day is counted once, whichever request comes first.
    EXPECT_FALSE(Ping()->PlayerWeeklyQuestDataRecords.has_value());
    EXPECT_EQ(ByDataId(player.Relogin()->PlayerWeeklyQuestDataRecords, WeeklyOf(QuestType::Login))->Value, 2);
}

TEST_F(QuestRules, WeeklyQuestsRunUntilMondayAndTheirPointRewardOnceAWeek) {
    // Together with the login counted for the day itself this makes 5, enough for the weekly login
    // quest without advancing the clock through several days.
    ASSERT_EQ(player.CountQuest(QuestType::Login, 4), ReplyCode::Success);
    ASSERT_EQ(player.CountQuest(QuestType::MainChapterPlayCount, 10), ReplyCode::Success);
    // No monster has been killed, so this claim fails for lack of progress while the two quests
    // counted above can be claimed.
    EXPECT_EQ(CompleteWeekly(QuestType::MonsterKill), ReplyCode::FailedNotEnoughCondition);
    ASSERT_EQ(CompleteWeekly(QuestType::Login), ReplyCode::Success);
    ASSERT_EQ(CompleteWeekly(QuestType::MainChapterPlayCount), ReplyCode::Success);
    EXPECT_EQ(CompleteWeekly(QuestType::Login), ReplyCode::FailedAlreadyExist);

    // The same request is sent four times in this test: paid once, refused twice within the week,
    // then refused for a different reason in the next.
    RequestPackets::PlayerWeeklyQuestPointReward claim;
    claim.WeeklyQuestRewardDataId = 1;
    const auto claimed = player.Send<ReplyPackets::PlayerWeeklyQuestPointRewardResult>(claim);
    ASSERT_EQ(claimed->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(claimed->PlayerRewardFlagDataRecord->RewardFlagType, RewardFlagType::WeeklyQuestPoint);
    // The client looks for the week's flags under the coming Monday.
    EXPECT_EQ(claimed->PlayerRewardFlagDataRecord->Value, "2024.05.06");
    EXPECT_EQ(player.Send<ReplyPackets::PlayerWeeklyQuestPointRewardResult>(claim)->ReplyCode,
              ReplyCode::FailedAlreadyExist);

    // Sunday night is still the same week.
    server.Advance(std::chrono::days(4) + 13h + 59min);
    // From Wednesday 10:00, four days and 13:59 hours lead to Sunday 23:59, one minute before the
    // week ends. Claimed quests and the point reward must both still count as taken.
    const auto sunday = player.Relogin();
    EXPECT_TRUE(ByDataId(sunday->PlayerWeeklyQuestDataRecords, WeeklyOf(QuestType::Login))->IsReward);
    EXPECT_EQ(player.Send<ReplyPackets::PlayerWeeklyQuestPointRewardResult>(claim)->ReplyCode,
              ReplyCode::FailedAlreadyExist);
    // Two minutes more give Monday 00:01, and the ping is the first request of the new week.
    server.Advance(2min);
    const auto monday = Ping();
    ASSERT_EQ(monday->PlayerWeeklyQuestDataRecords->size(), Tables().WeeklyQuest().All().size());
    for (const PlayerWeeklyQuestDataRecord& quest : *monday->PlayerWeeklyQuestDataRecords) {
        // The new records run to Monday 13 May, seven days after the last ones ended.
        EXPECT_EQ(quest.UntilAt, kMonday + std::chrono::days(7));
        EXPECT_FALSE(quest.IsReward);
    }
    // Not enough points now, instead of already taken: last week's flag no longer stands in the
    // way, but the new week's quests have not been claimed yet.
    EXPECT_EQ(player.Send<ReplyPackets::PlayerWeeklyQuestPointRewardResult>(claim)->ReplyCode,
              ReplyCode::FailedNotEnoughCondition);
    EXPECT_TRUE(player.Relogin()->PlayerRewardFlagDataRecords->empty());
}

TEST_F(QuestRules, AnAchievementStepsOnAlongItsChainKeepingItsProgress) {
    const std::int64_t diamonds = player.Balance(CurrencyType::Diamond);
    // Chosen to cover the first two steps of the kill chain but not the third, so one count can be
    // followed through two claims and a refusal.
    ASSERT_EQ(player.CountQuest(QuestType::MonsterKill, 1000), ReplyCode::Success);
    const std::int64_t id = AchievementOfGroup(1)->Id;
    const auto first = CompleteAchievement(id);
    ASSERT_EQ(first->ReplyCode, ReplyCode::Success);
    // A step may pay several rewards, so the number of records is compared with the number of rows
    // in the group of the first step.
    EXPECT_EQ(
        first->RewardDataRecords->size(),
        Tables().Reward().GetAllByGroupId(Tables().Achievement().GetByDataId(1)->RewardDataGroupId).size());
    EXPECT_EQ(player.Balance(CurrencyType::Diamond), diamonds + 30);
    // The reply already shows the next step: the same stored record moved from row 1 to row 2,
    // with all 1000 kills kept and the claimed mark cleared.
    const PlayerAchievementDataRecord second = first->PlayerAchievementDataRecords->front();
    EXPECT_EQ(second.Id, id);
    EXPECT_EQ(second.DataId, 2);
    EXPECT_EQ(second.Value, 1000);
    EXPECT_FALSE(second.IsReward);

    // Repeating the same id is not a duplicate here, because it now stands for step 2. The third
    // attempt meets step 3, whose target is above 1000, so the record stays at row 3.
    ASSERT_EQ(CompleteAchievement(id)->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(CompleteAchievement(id)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    EXPECT_EQ(AchievementOfGroup(1)->DataId, 3);

    // A chain's last step stays claimed.
    ASSERT_EQ(player.CountQuest(QuestType::GearGradeLegendGet, 1), ReplyCode::Success);
    // This chain has no further step, so its record keeps row 25 and the claimed mark, and a
    // second claim gets FailedAlreadyExist instead of moving on.
    const std::int64_t legend = AchievementOfGroup(9)->Id;
    ASSERT_EQ(CompleteAchievement(legend)->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(CompleteAchievement(legend)->ReplyCode, ReplyCode::FailedAlreadyExist);
    const PlayerAchievementDataRecord last = *AchievementOfGroup(9);
    EXPECT_EQ(last.DataId, 25);
    EXPECT_TRUE(last.IsReward);
    EXPECT_EQ(CompleteAchievement(0)->ReplyCode, ReplyCode::FailedNotExist);
}

TEST_F(QuestRules, RunsAndBoughtEnergyCountTowardQuests) {
    // The limits for chapter 1 are taken from the same tables the server uses, so the expected
    // kill count follows the data.
    const RunLimits limits = *RunLimits::ForChapter(Tables(), *Tables().Chapter().GetByDataId(1));
    const auto end = player.Play(1, true, 40);
    ASSERT_EQ(end->ReplyCode, ReplyCode::Success);
    ASSERT_EQ(end->Level, 2);
    // A run's kills count only up to the chapter's limit. With a limit of 30 the 40 reported would
    // count as 30; with a limit of 100 all 40 would count.
    const std::int64_t kills = std::min<std::int64_t>(40, limits.MaxKills());
    EXPECT_EQ(ByDataId(end->PlayerDailyQuestDataRecords, DailyOf(QuestType::MainChapterPlayCount))->Value, 1);
    EXPECT_EQ(ByDataId(end->PlayerDailyQuestDataRecords, DailyOf(QuestType::MonsterKill))->Value, kills);
    // The run's reply is checked for the daily quests and a new login for the achievements, so
    // both the answer and the stored state are covered.
    EXPECT_EQ(AchievementOfGroup(1)->Value, kills);
    EXPECT_EQ(AchievementOfGroup(3)->Value, 2);  // the level reached

    const auto refill = player.Send<ReplyPackets::EnergyPurchaseByAdvertisementResult>(
        RequestPackets::EnergyPurchaseByAdvertisement{});
    ASSERT_EQ(refill->ReplyCode, ReplyCode::Success);
    // The achievement grows by the amount of energy gained, not by one for each purchase.
    EXPECT_EQ(AchievementOfGroup(13)->Value, Tables().Setting().EnergyPurchaseAdvertisementAmount());
}

// Adds the period quest's requests to the quest fixture. The account begins below the level the
// quest needs, so tests call ReachItsLevel() before Open() succeeds.
class NewbieWeek : public QuestRules {
protected:
    std::unique_ptr<ReplyPackets::PlayerPeriodPointQuestOpenResult> Open(
        PeriodPointQuestType type = PeriodPointQuestType::NewbieWeekly) {
        RequestPackets::PlayerPeriodPointQuestOpen open;
        open.Type = type;
        return player.Send<ReplyPackets::PlayerPeriodPointQuestOpenResult>(open);
    }

    // Despite the field's name the server expects a module's row id here, not a point reward's.
    // ClaimPoints() below fills the similarly named field with the point reward's row id.
    std::unique_ptr<ReplyPackets::PeriodPointQuestModuleRewardResult> ClaimModule(int moduleDataId) {
        RequestPackets::PeriodPointQuestModuleReward claim;
        claim.PeriodQuestPointRewardDataId = moduleDataId;
        return player.Send<ReplyPackets::PeriodPointQuestModuleRewardResult>(claim);
    }

    std::unique_ptr<ReplyPackets::PeriodPointQuestPointRewardResult> ClaimPoints(int rewardDataId) {
        RequestPackets::PeriodPointQuestPointReward claim;
        claim.PeriodPointQuestPointRewardDataId = rewardDataId;
        return player.Send<ReplyPackets::PeriodPointQuestPointRewardResult>(claim);
    }

    // The quest opens at account level 2, which a first clear of chapter 1 reaches.
    void ReachItsLevel() { ASSERT_EQ(player.Play(1, true)->Level, 2); }

    // Moves the quest on through its own days while the server clock stands still, so daily quests
    // and the login are not affected. A failed ASSERT_ leaves only this helper, not the calling
    // test.
    void AddDays(int days) {
        CheatRequestPackets::CheatPeriodPointQuestDayAdd add;
        add.PeriodPointQuestDataId = 1;
        add.Days = days;
        ASSERT_EQ(player.Send<CheatReplyPackets::CheatPeriodPointQuestDayAddResult>(add)->ReplyCode,
                  ReplyCode::Success);
    }
};

TEST_F(NewbieWeek, OpensOnceAtItsLevelWithItsModules) {
    // At level 1 the quest is still locked. After the level is reached, an unknown type is refused
    // on its own account.
    EXPECT_EQ(Open()->ReplyCode, ReplyCode::FailedNotUnlockContent);
    // Other accounts' flags come first, so a flag's stored id is not its content's row id.
    for (const char* other : {"other-1", "other-2", "other-3"})
        ASSERT_TRUE(server.Login(other));
    ReachItsLevel();
    EXPECT_EQ(Open(PeriodPointQuestType::None)->ReplyCode, ReplyCode::FailedInvalidType);
    const auto opened = Open();
    ASSERT_EQ(opened->ReplyCode, ReplyCode::Success);
    // Copied for the comparison with the stored record at the end of the test.
    const PlayerPeriodPointQuestDataRecord quest = *opened->PlayerPeriodPointQuestDataRecord;
    EXPECT_EQ(quest.DataId, 1);
    EXPECT_EQ(quest.StartAt, kToday);
    // Seven days of modules, then two buffer days.
    EXPECT_EQ(quest.EndAt, kToday + std::chrono::days(9));
    const auto modules = Tables().PeriodPointQuestModule().GetAllByGroupId(1);
    ASSERT_EQ(opened->PlayerPeriodPointQuestModuleDataRecords->size(), modules.size());
    for (const PlayerPeriodPointQuestModuleDataRecord& module :
         *opened->PlayerPeriodPointQuestModuleDataRecords) {
        // Modules point to the stored id of the account's quest, not to its table row.
        EXPECT_EQ(module.PlayerPeriodQuestId, quest.Id);
        // Today's login and the level held count at once.
        const PeriodPointQuestModuleData* row = Tables().PeriodPointQuestModule().GetByDataId(module.DataId);
        // Progress is capped at the module's target: at level 2, a module asking for level 5 would
        // show 2 and one asking for level 1 would show 1. Everything else starts at 0, including
        // chapter plays, as the run that reached the level came before the opening.
        const std::int64_t done = row->QuestType == QuestType::Login ? 1
                                  : row->QuestType == QuestType::AccountLevel
                                      ? std::min<std::int64_t>(2, row->QuestValue)
                                      : 0;
        EXPECT_EQ(module.Value, done) << module.DataId;
    }
    // The reply brings the content's flag, which the client announces.
    ASSERT_EQ(opened->PlayerFlagDataRecords->size(), 1u);
    EXPECT_EQ(opened->PlayerFlagDataRecords->front().Value, "NewbieWeeklyQuest");

    EXPECT_EQ(Open()->ReplyCode, ReplyCode::FailedAlreadyExist);
    const auto stored = player.Relogin();
    // The flag announced is the one the account holds, by its stored id.
    EXPECT_TRUE(std::ranges::find(*stored->PlayerFlagDataRecords, opened->PlayerFlagDataRecords->front()) !=
                stored->PlayerFlagDataRecords->end());
    // The refused second opening must not have added a quest or another set of modules.
    ASSERT_EQ(stored->PlayerPeriodPointQuestDataRecords->size(), 1u);
    EXPECT_EQ(stored->PlayerPeriodPointQuestDataRecords->front(), quest);
    EXPECT_EQ(stored->PlayerPeriodPointQuestModuleDataRecords->size(), modules.size());
}

TEST_F(NewbieWeek, ModulesAreClaimedFromTheirDayAndPointsUnlockPointRewards) {
    ReachItsLevel();
    ASSERT_EQ(Open()->ReplyCode, ReplyCode::Success);
    // The run that unlocked the quest was played before it opened, so this module still stands at
    // 0.
    EXPECT_EQ(ClaimModule(2)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    const std::int64_t diamonds = player.Balance(CurrencyType::Diamond);
    const auto login = ClaimModule(1);
    ASSERT_EQ(login->ReplyCode, ReplyCode::Success);
    // Each of the two modules claimed in this test adds 5 points: 5 after this one and 10 after
    // the second.
    EXPECT_EQ(login->PlayerPeriodPointQuestDataRecord->Point, 5);
    EXPECT_TRUE(ByDataId(login->PlayerPeriodPointQuestModuleDataRecords, 1)->IsReward);
    EXPECT_EQ(player.Balance(CurrencyType::Diamond), diamonds + 30);
    EXPECT_EQ(ClaimModule(1)->ReplyCode, ReplyCode::FailedAlreadyExist);

    // Day 2's module counts at once but opens on day 2.
    ASSERT_EQ(player.CountQuest(QuestType::Patrol, 1), ReplyCode::Success);
    EXPECT_EQ(ClaimModule(5)->ReplyCode, ReplyCode::FailedNotUnlockContent);
    // The patrol counted before its day is kept, so one day later the module can be claimed
    // without any new progress.
    AddDays(1);
    EXPECT_EQ(ClaimModule(5)->PlayerPeriodPointQuestDataRecord->Point, 10);

    // Ten points are not enough for the first point reward, so the cheat below raises the quest's
    // points to get past its threshold.
    EXPECT_EQ(ClaimPoints(1)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    CheatRequestPackets::CheatPeriodPointQuestPoint points;
    points.DataId = 1;
    points.Point = 20;
    ASSERT_EQ(player.Send<CheatReplyPackets::CheatPeriodPointQuestPointResult>(points)->ReplyCode,
              ReplyCode::Success);
    const auto reward = ClaimPoints(1);
    ASSERT_EQ(reward->ReplyCode, ReplyCode::Success);
    // The quest record itself lists the point rewards taken, and the repeated claim below is
    // refused on that basis.
    EXPECT_EQ(reward->PlayerPeriodPointQuestDataRecord->PointRewardDataIds, std::vector<std::int32_t>{1});
    EXPECT_EQ(ClaimPoints(1)->ReplyCode, ReplyCode::FailedAlreadyExist);
    EXPECT_EQ(ClaimPoints(99)->ReplyCode, ReplyCode::FailedNoData);
    EXPECT_EQ(ClaimModule(999)->ReplyCode, ReplyCode::FailedNoData);

    // Gives module 3 progress before the period ends, so the later claim on it is not simply a
    // claim on an untouched module.
    CheatRequestPackets::CheatPeriodPointQuestModule module;
    module.DataId = 3;
    module.Value = 200;
    const auto set = player.Send<CheatReplyPackets::CheatPeriodPointQuestModuleResult>(module);
    EXPECT_EQ(ByDataId(set->PlayerPeriodPointQuestModuleDataRecords, 3)->Value, 200);

    // Once the period is over nothing more is claimed, and nothing more counts.
    AddDays(8);
    // One day added earlier and eight now make nine, the full length of seven module days and two
    // buffer days, so the quest is over.
    EXPECT_EQ(ClaimModule(3)->ReplyCode, ReplyCode::FailedExpired);
    // This reward was already taken, yet the answer is FailedExpired: the end of the period is
    // reported ahead of the earlier claim.
    EXPECT_EQ(ClaimPoints(1)->ReplyCode, ReplyCode::FailedExpired);
    // Counting as such still succeeds, since other quests may use it; only the ended quest's
    // module must stay at 0.
    ASSERT_EQ(player.CountQuest(QuestType::MainChapterPlayCount, 1), ReplyCode::Success);
    EXPECT_EQ(ByDataId(player.Relogin()->PlayerPeriodPointQuestModuleDataRecords, 2)->Value, 0);
}

TEST_F(NewbieWeek, AnotherAccountsQuestIsNotClaimed) {
    ReachItsLevel();
    ASSERT_EQ(Open()->ReplyCode, ReplyCode::Success);
    TestAccount other(server, "other");
    // Module claims carry a table row id that is the same for every account, so the server has to
    // look for the quest among the sender's own records.
    RequestPackets::PeriodPointQuestModuleReward claim;
    claim.PeriodQuestPointRewardDataId = 1;
    EXPECT_EQ(other.Send<ReplyPackets::PeriodPointQuestModuleRewardResult>(claim)->ReplyCode,
              ReplyCode::FailedNotExist);
    // The player's login module could have been claimed at this point, so finding it unclaimed
    // shows that the other account's request did not reach it.
    EXPECT_FALSE(ByDataId(player.Relogin()->PlayerPeriodPointQuestModuleDataRecords, 1)->IsReward);
}

}  // namespace
}  // namespace tqv::server::test
