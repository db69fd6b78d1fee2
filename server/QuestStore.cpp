#include "QuestStore.h"

#include <chrono>
#include <map>
#include <set>

#include "AccountDay.h"
#include "QuestCounter.h"
#include "RecordStore.h"
#include "packets/records/PlayerAchievementDataRecord.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"
#include "shared/RewardFlagValueHelper.h"
#include "shared/SharedUtilities.h"

namespace tqv::server {
namespace {

// The period's quests made afresh, one per table row; they are all the account holds of the kind. The new
// records are stored before the old ones go, so a new record never takes the id of a quest the client still
// shows.
template <class Record, class Rows>
std::vector<Record> Renew(RequestContext& context, const Rows& rows, DateTime untilAt) {
    RecordStore<Record> store(context.Db());
    const std::vector<Record> old = store.All(context.AccountId());
    std::vector<Record> renewed;
    renewed.reserve(rows.size());
    for (const auto& row : rows) {
        Record& record = renewed.emplace_back();
        record.DataId = row.Id;
        record.UntilAt = untilAt;
    }
    store.InsertAll(context.AccountId(), renewed);
    for (const Record& record : renewed)
        context.Progress().Add(record);
    for (const Record& record : old)
        store.Remove(context.AccountId(), record.Id);
    return renewed;
}

// Point reward flags of past periods are never asked for again.
void PruneFlags(RequestContext& context, RewardFlagType type, const std::string& currentValue) {
    RecordStore<PlayerRewardFlagDataRecord> flags(context.Db());
    for (const PlayerRewardFlagDataRecord& flag : flags.All(context.AccountId())) {
        if (flag.RewardFlagType == type && flag.Value != currentValue)
            flags.Remove(context.AccountId(), flag.Id);
    }
}

// Starts every chain the account has no achievement of at its first step. All the account's
// achievements, and whether one began.
std::pair<std::vector<PlayerAchievementDataRecord>, bool> BeginAchievements(RequestContext& context) {
    const AchievementDataManager& table = context.Tables().Achievement();
    RecordStore<PlayerAchievementDataRecord> store(context.Db());
    std::vector<PlayerAchievementDataRecord> all = store.All(context.AccountId());
    std::set<int> begun;
    for (const PlayerAchievementDataRecord& record : all) {
        if (const AchievementData* row = table.GetByDataId(record.DataId))
            begun.insert(row->GroupId);
    }
    std::map<int, const AchievementData*> firstSteps;
    std::vector<int> groups;
    for (const AchievementData& row : table.All()) {
        auto [held, added] = firstSteps.try_emplace(row.GroupId, &row);
        if (added)
            groups.push_back(row.GroupId);
        else if (row.Step < held->second->Step)
            held->second = &row;
    }
    std::vector<PlayerAchievementDataRecord> started;
    for (const int group : groups) {
        if (!begun.contains(group))
            started.emplace_back().DataId = firstSteps[group]->Id;
    }
    store.InsertAll(context.AccountId(), started);
    for (const PlayerAchievementDataRecord& record : started)
        context.Progress().Add(record);
    const bool any = !started.empty();
    all.insert(all.end(), started.begin(), started.end());
    return {std::move(all), any};
}

}  // namespace

void QuestStore::StartDay(RequestContext& context) {
    const DateTime now = context.Now();
    SingleRecordStore<QuestPeriodRecord> periods(context.Db());
    QuestPeriodRecord period = periods.Find(context.AccountId()).value_or(QuestPeriodRecord{});
    const bool newDay = period.DayUntilAt <= now;
    const bool newWeek = period.WeekUntilAt <= now;
    if (newDay || newWeek) {
        if (newDay)
            period.DayUntilAt = AccountDay::NextDayStart(now);
        if (newWeek)
            period.WeekUntilAt = WeekEnd(now);
        periods.Put(context.AccountId(), period);
    }
    QuestCounter::Held held;
    if (newDay) {
        held.dailyQuests = Renew<PlayerDailyQuestDataRecord>(context, context.Tables().DailyQuest().All(),
                                                             period.DayUntilAt);
        PruneFlags(context, RewardFlagType::DailyQuestPoint, DailyFlagValue(now));
    }
    if (newWeek) {
        held.weeklyQuests = Renew<PlayerWeeklyQuestDataRecord>(context, context.Tables().WeeklyQuest().All(),
                                                               period.WeekUntilAt);
        PruneFlags(context, RewardFlagType::WeeklyQuestPoint, WeeklyFlagValue(now));
    }
    if (!newDay)
        return;
    // Chains are looked for once a day: a chain the tables add later starts on the next day.
    std::vector<QuestCounter::Step> steps;
    auto [achievements, begun] = BeginAchievements(context);
    held.achievements = std::move(achievements);
    // A chain that starts late counts the level already reached.
    if (begun)
        steps.push_back({QuestType::AccountLevel, true, context.LoadAccount().level});
    steps.push_back({QuestType::Login, false, 1});
    QuestCounter::ApplyStarted(context, steps, std::move(held));
}

DateTime QuestStore::WeekEnd(DateTime now) {
    return DateTime::FromSystemTime(SharedUtilities::GetNextWeekday(std::chrono::Monday, now.ToSystemTime()));
}

std::string QuestStore::DailyFlagValue(DateTime now) {
    return RewardFlagValueHelper::GetDailyQuestValue(AccountDay::NextDayStart(now).ToSystemTime());
}

std::string QuestStore::WeeklyFlagValue(DateTime now) {
    return RewardFlagValueHelper::GetWeeklyQuestValue(WeekEnd(now).ToSystemTime());
}

}  // namespace tqv::server
